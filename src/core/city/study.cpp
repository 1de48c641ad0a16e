/*
 * Implements the study window's rules over the game state: a fixed book catalogue, readouts of
 * money, knowledge and book progress, and the moves that change them. Buying a book hands the
 * shell a knowledge target and sets the progress to 0. The progress readout treats 100 as no book
 * being read. The course buttons only set the shell's day counters attendSchool and attendEnglish
 * to 1 or 0, and every course caption and button state is derived from those counters and the
 * education reached. Each move that changes state ends with notifyChanged.
 */
#include "study.h"

#include "../game.h"
#include "../shell/days.h"
#include "../text.h"

namespace core {

namespace {

const QString AllKnown = QStringLiteral("Вы всё знаете!!!");
const QString Crlf = QStringLiteral("\r\n");

} // namespace

const QList<Book> &Study::books()
{
    // Rows are title, knowledge needed, price, knowledge after reading. Each book's target equals
    // the next book's need (5, 10, 20 … 90), so the books can only be read in order, and the last
    // one reaches 100. The order matches the default Studies::booksOnSale list.
    static const QList<Book> table = {
        {QStringLiteral("Вы купили компьютер"), 0, 500, 5},
        {QStringLiteral("Изучение Windows 95"), 5, 750, 10},
        {QStringLiteral("Интернет для чайников"), 10, 1000, 20},
        {QStringLiteral("Программы на QBasic"), 20, 1250, 30},
        {QStringLiteral("Windows NT"), 30, 1500, 40},
        {QStringLiteral("База данных MySQL"), 40, 2000, 50},
        {QStringLiteral("Атака из интернет"), 50, 2500, 60},
        {QStringLiteral("PHP 4 Руководство"), 60, 3250, 70},
        {QStringLiteral("Обходим антивирус: asm"), 70, 5000, 80},
        {QStringLiteral("Обман файрволов"), 80, 6250, 90},
        {QStringLiteral("Архитектура *nix"), 90, 7500, 100},
    };
    return table;
}

const Book *Study::book(const QString &title)
{
    // Linear search by exact title. The pointer returned points into the function-local static
    // table, so it stays valid after the call.
    for (const Book &b : books())
        if (b.title == title)
            return &b;
    return nullptr;
}

// --- What the window shows -------------------------------------------------------------------

QString Study::moneyText() const { return num(m_game.figures().money) + QStringLiteral(" руб."); }
int Study::knowledge() const { return m_game.figures().status; }
int Study::bookProgress() const { return m_game.state().city.studies.bookProgress; }
bool Study::buyEnabled() const { return m_game.state().city.studies.booksEnabled; }
const QStringList &Study::booksOnSale() const { return m_game.state().city.studies.booksOnSale; }

namespace {

// A course's caption: done, not attended, or the days left to the next step.
QString courseText(bool done, int counter, int days, const QString &idle)
{
    if (done)
        return AllKnown;
    if (counter == 0)
        return idle;
    // With a term of N days, a counter of 1 (just enrolled) shows N days left, and a counter of N
    // shows 1.
    return Days::daysLeftText(days + 1 - counter);
}

} // namespace

// The school is finished once the education reaches the last rung of Days::educationLadder.
bool Study::schoolDone() const { return m_game.figures().teech == Days::educationLadder().last(); }
bool Study::englishDone() const { return m_game.figures().eng == ranges::EnglishCourses; }

QString Study::schoolText() const
{
    return courseText(schoolDone(), m_game.shell().attendSchool, ranges::SchoolTerm,
                      QStringLiteral("Сейчас вы не ходите в вечернюю школу"));
}

// Enrolling is only possible while not attending, and leaving only while attending. Both are off
// once the course is finished.
bool Study::schoolEnrolEnabled() const { return !schoolDone() && m_game.shell().attendSchool == 0; }
bool Study::schoolLeaveEnabled() const { return !schoolDone() && m_game.shell().attendSchool != 0; }

QString Study::englishText() const
{
    return courseText(englishDone(), m_game.shell().attendEnglish, ranges::EnglishTerm,
                      QStringLiteral("Сейчас вы не ходите на курсы английского языка"));
}

bool Study::englishEnrolEnabled() const { return !englishDone() && m_game.shell().attendEnglish == 0; }
bool Study::englishLeaveEnabled() const { return !englishDone() && m_game.shell().attendEnglish != 0; }

// The fee is due when the counter has reached the full term, which is also when the caption shows
// 1 day left.
bool Study::schoolFeeDue() const { return schoolLeaveEnabled() && m_game.shell().attendSchool == ranges::SchoolTerm; }
bool Study::englishFeeDue() const { return englishLeaveEnabled() && m_game.shell().attendEnglish == ranges::EnglishTerm; }

// --- Books -----------------------------------------------------------------------------------

void Study::selectBook()
{
    Studies &st = m_game.state().city.studies;
    // Already on: return before notifying, so a repeated pick causes no redraw.
    if (st.booksEnabled)
        return;
    st.booksEnabled = true;
    m_game.notifyChanged();
}

void Study::pointCourse()
{
    Studies &st = m_game.state().city.studies;
    if (!st.booksEnabled)
        return;
    st.booksEnabled = false;
    m_game.notifyChanged();
}

bool Study::buyBook(const QString &title)
{
    Studies &st = m_game.state().city.studies;
    Figures &f = m_game.figures();
    const Book *b = book(title);
    // A disabled button, an unknown title or a title already bought is refused without a message
    // box.
    if (!st.booksEnabled || !b || !st.booksOnSale.contains(title))
        return false;
    // Knowledge first, then the money, then the book still being read.
    if (f.status < b->need) {
        m_game.platform().messageBox(
            QStringLiteral("Нахрена мне эта книга? Всё равно ничего там не пойму!") + Crlf + Crlf
                + QStringLiteral("Вам нужно как минимум ") + num(b->need)
                + QStringLiteral("% знания ПК для освоения этой книги!"),
            mb::Exclamation, QStringLiteral("А нахрена?"));
        return false;
    }
    if (f.money < b->price) {
        m_game.cantBuyMsg();
        return false;
    }
    // Checked after knowledge and money, so a player who lacks both only sees the knowledge box.
    if (st.bookProgress != 100) {
        m_game.platform().messageBox(QStringLiteral("Вы ещё старую книгу не дочитали, а уже хотите новую."),
                                     mb::Exclamation, QStringLiteral("Да ну"));
        return false;
    }
    // The shell's clock moves knowledge towards this target as bookProgress rises from 0. Removing
    // the title keeps the same book from being bought twice.
    m_game.shell().bookKnowledgeTarget = b->target;
    st.bookProgress = 0;
    st.booksEnabled = false;
    st.booksOnSale.removeOne(title);
    m_game.sound(Sound::Cash);
    f.money -= b->price;
    m_game.notifyChanged();
    return true;
}

// --- Courses ---------------------------------------------------------------------------------

void Study::attend(int &counter, bool allowed, int value)
{
    // A press that is not allowed makes no click sound and changes nothing.
    if (!allowed)
        return;
    m_game.clickSound();
    counter = value;
    m_game.notifyChanged();
}

void Study::enrolSchool() { attend(m_game.shell().attendSchool, schoolEnrolEnabled(), 1); }
void Study::leaveSchool() { attend(m_game.shell().attendSchool, schoolLeaveEnabled(), 0); }
void Study::enrolEnglish() { attend(m_game.shell().attendEnglish, englishEnrolEnabled(), 1); }
void Study::leaveEnglish() { attend(m_game.shell().attendEnglish, englishLeaveEnabled(), 0); }

} // namespace core
