#pragma once
// The work window's rules: the career ladder with each rung's requirements and salary,
// the side jobs that the clock offers and the player carries out, and selling pirate
// discs instead of the career.
#include <QString>

namespace core {

class Game;

// What a side job pays on success or costs on failure, and the boxes that tell it.
struct SideJob {
    qint64 amount;
    bool policeSafe;          // never fails in the police career
    QString successTitle;
    QString successText;
    QString failureTitle;
    QString failureText;
};

class Work {
public:
    explicit Work(Game &game) : m_game(game) {}

    // Side job i: 0 pirate discs, 1 crack, 2 worm, 3 phone firmware, 4 case mod.
    static constexpr int SideJobCount = 5;
    static const SideJob &sideJob(int i);
    // The side job whose offer text this is; -1 for any other text.
    static int sideJobOfOffer(const QString &offer);

    // --- The ladder --------------------------------------------------------------------------
    // lblJob(i): the title of rung i of the player's career, and its Tag, the daily salary.
    QString rungCaption(int rung) const;
    qint64 rungPay(int rung) const;
    // TxtRequred for rung i: its requirements, one per line.
    QString requirements(int rung) const;
    // The pointer rests on rung i: the requirements and the salary readout (txtBuy); on
    // the second rung the training moves on.
    QString pointRung(int rung);
    static QString salaryReadout(qint64 pay);

    // --- What the window shows ----------------------------------------------------------------
    QString myJob() const;          // lblMyJob: the job title in lower case
    QString salary() const;         // LblMoney
    qint64 blanks() const;          // lblPD
    qint64 recordedDiscs() const;   // lblZD
    QString halturaCaption() const; // CmdHaltura
    bool halturaEnabled() const;
    QString offer() const;          // lblHal
    bool pirating() const;          // cmdVp reads "Закончить"
    QString piracyCaption() const;  // cmdVp

    // --- The player's moves -------------------------------------------------------------------
    // CmdHaltura: starts a search, or carries out the offer waiting (or, with none, just
    // resets the button).
    void haltura();
    // cmdVp: starts selling pirate discs or stops and goes back to the first rung.
    void piracy();

private:
    void settle(int job);

    Game &m_game;
};

} // namespace core
