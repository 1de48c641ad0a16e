#pragma once
// The study window's rules: the book shop, whose books raise the PC knowledge once read,
// and enrolling in and leaving the evening school and the English course. The clock
// reads the books and counts the course days.
#include <QList>
#include <QString>

namespace core {

class Game;

struct Book {
    QString title;
    int need;      // PC knowledge needed, per cent
    qint64 price;
    int target;    // PC knowledge after reading, per cent
};

class Study {
public:
    explicit Study(Game &game) : m_game(game) {}

    static const QList<Book> &books();
    // The catalogue entry of a title; nullptr for a text that names no book.
    static const Book *book(const QString &title);
    // The price and payment readouts while the pointer is over a course.
    static constexpr qint64 SchoolPrice = 2000;
    static constexpr qint64 EnglishPrice = 4000;

    // --- What the window shows ----------------------------------------------------------------
    QString moneyText() const;         // LblMoney
    int knowledge() const;             // lblPK
    int bookProgress() const;          // lblBookD
    bool buyEnabled() const;           // cmdBooks
    const QStringList &booksOnSale() const;   // LstBooks
    QString schoolText() const;        // lbl1
    bool schoolEnrolEnabled() const;   // CmdHi1
    bool schoolLeaveEnabled() const;   // Cmdby1
    QString englishText() const;       // lbl2
    bool englishEnrolEnabled() const;  // CmdHi2
    bool englishLeaveEnabled() const;  // Cmdby2
    // A fee falls due at the next day change.
    bool schoolFeeDue() const;
    bool englishFeeDue() const;

    // --- The player's moves -------------------------------------------------------------------
    // A title picked in the list: the buy button comes on.
    void selectBook();
    // The pointer over a course: its price is shown, so the buy button goes off.
    void pointCourse();
    // Buys a title still on sale at its catalogue price; false when refused (and for a
    // text that is not on sale, which changes nothing and says nothing).
    bool buyBook(const QString &title);
    void enrolSchool();
    void leaveSchool();
    void enrolEnglish();
    void leaveEnglish();

private:
    bool schoolDone() const;    // "Высшее" reached
    bool englishDone() const;   // the eighth course reached
    // A course button: the click, then the course's day counter set (1 enrolled, 0 left).
    void attend(int &counter, bool allowed, int value);
    Game &m_game;
};

} // namespace core
