#include "cheats.h"

#include "../game.h"
#include "../names.h"
#include "../ranges.h"
#include "../text.h"
#include "clock.h"
#include "days.h"
#include "desktop.h"

#include <QStringList>

namespace core {

namespace {

// The codes as the victory window lists them, by line and level 1..3. The console
// upper-cases what the player types, so the mixed case matches.
struct CodeLine {
    const char *label;
    const char *codes[3];
};

const CodeLine Codes[6] = {
    {"Порносайт", {"Tulk7", "7Tulka", "Tulkave382"}},
    {"200000 рублей", {"Grave8", "8Gra", "712846Smfuh"}},
    {"Стать умным", {"Kob5", "K5ob", "50Kobaltium5"}},
    {"Железо и софт", {"PlintoBrak6", "Plinto6Brak", "66BrakPlinto6"}},
    {"Всё для гонок", {"Hvt6", "6Hvatok", "Hv4atok666"}},
    {"Галка сразу доступна", {"Vezd2", "2Vezdun", "V2e9z9d"}},
};

// The line whose effect the console knows; the races' line has none.
enum Line { PornSite, Money, Education, Hardware, Races, BankBox };

} // namespace

QString Cheats::codeList(int level)
{
    if (level < 1 || level > 3)
        return QString();
    QStringList lines;
    for (const CodeLine &l : Codes)
        lines << QString::fromLatin1(l.codes[level - 1]) + QStringLiteral(" - ") + QString::fromUtf8(l.label);
    return lines.join(QStringLiteral("\r\n"));
}

// --- Console ---------------------------------------------------------------------------------

void Cheats::openConsole()
{
    Game &g = m_game;
    g.sound(Sound::Cheats);
    g.desktop().showTaskButton(0, QStringLiteral("Читы для игры"), QStringLiteral("Pen"));
    g.showWindow(WindowId::Cheats);
}

void Cheats::apply(const QString &typed)
{
    const QString code = typed.toUpper();
    const int level = m_game.shell().settings.difficulty;
    int line = -1;
    if (level >= 1 && level <= 3)
        for (int i = 0; i < 6 && line < 0; ++i)
            if (i != Races && code == QString::fromLatin1(Codes[i].codes[level - 1]).toUpper())
                line = i;
    switch (line) {
    case PornSite: pornSite(); break;
    case Money: money(); break;
    case Education: education(); break;
    case Hardware: hardware(); break;
    case BankBox: bank(); break;
    default: m_game.sound(Sound::Bim); break;
    }
    m_game.session().cheatTyped.clear();
    m_game.notifyChanged();
}

void Cheats::typed(const QString &text)
{
    m_game.session().cheatTyped = text;
    m_game.sound(Sound::Type);
}

const QString &Cheats::typedText() const { return m_game.session().cheatTyped; }

void Cheats::closeConsole()
{
    m_game.clickSound();
    m_game.desktop().clearTaskButton(0);
}

// --- Effects ---------------------------------------------------------------------------------

void Cheats::pornSite()
{
    // A game saved with more parts than the saved lists' room has none for the address:
    // the box says what helps, and nothing sounds like a gain.
    if (!m_game.rememberAddress(names::galleryAddress())) {
        m_game.noRoomBox();
        return;
    }
    m_game.sound(Sound::Cash);
}

void Cheats::money()
{
    Figures &f = m_game.figures();
    const qint64 cash = f.money;
    m_game.sound(Sound::Cash);
    f.money = satAdd(cash, 200000);
}

void Cheats::education()
{
    m_game.sound(Sound::Cash);
    Shell &sh = m_game.shell();
    Figures &f = sh.figures;
    f.english = Days::englishCaptions()[2];
    f.eng = 8;
    f.teech = Days::educationLadder().last();
    f.status = 100;
    sh.attendEnglish = 0;
    sh.attendSchool = 0;
    Studies &st = m_game.state().city.studies;
    st.bookProgress = 100;
    st.booksEnabled = false;
    st.booksOnSale.clear();
    // The book shop a load rebuilds from the knowledge the last book gives stays empty too.
    sh.bookKnowledgeTarget = int(ranges::Percent.hi);
    // The courses' buttons and captions follow from the education reached.
}

void Cheats::hardware()
{
    m_game.bestComputer();
}

void Cheats::bank()
{
    m_game.state().city.bank.lifeSupportEnabled = true;
    m_game.sound(Sound::Cash);
}

// --- Victory ---------------------------------------------------------------------------------

void Cheats::victory() { m_game.showWindow(WindowId::Victory); }

void Cheats::continuePlaying()
{
    const int level = m_game.shell().settings.difficulty;
    if (level == 1 || level == 2)
        m_game.platform().messageBox(QStringLiteral("Настоятельно рекомендуется пройти игру на третьем уровне сложности"),
                                     mb::Information, QStringLiteral("Игра"));
    m_game.clock().resume();
}

void Cheats::restart() { m_game.desktop().restartProgram(); }

void Cheats::exit() { m_game.endProgram(); }

} // namespace core
