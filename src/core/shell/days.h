#pragma once
// The day change at hour 24, the month end, the bank's growth figures and the careers.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace core {

class Game;

class Days {
public:
    explicit Days(Game &game) : m_game(game) {}

    // The day change; false when it ended the game.
    bool dayChange();
    void monthEnd();
    void calcDebtGrowth();
    void calcDepositGrowth();

    // Careers: whether the player falls short of the requirements of a rung, and the
    // day's promotion or demotion.
    bool promotionBlocked(int rung) const;
    void careerStep();

    // The month's bill for the house and the job.
    qint64 monthlyBill() const;
    // Education from "Пока нет" to "Высшее".
    static const QStringList &educationLadder();
    // English: "Не знаю", the caption after a course, the education cheat's.
    static const QStringList &englishCaptions();
    // "Для повышения вам осталось учиться 4 дня" and the like.
    static QString daysLeftText(int left);

private:
    qint64 siteIncome();
    void pirateSales();
    void hostingFee();
    void school();
    void english();
    int needs();
    void lifeSupport();
    void loss(bool starved);
    void hackerHint();
    void warnings(int moodModifier);
    void advanceDate();
    void shopCredit();
    void cardOverdraft();
    void hostingFine();
    void addDebt(qint64 amount);
    void tuitionNotPaid();

    Game &m_game;
};

} // namespace core
