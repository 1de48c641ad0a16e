/*
 * Runs the free mail site: creating the one own box, and logging into it or into the victim's box
 * after the browser's delay. It also shows, deletes and answers the single letter of the box that
 * is open. Each box holds at most one letter, in mailLetter or victimLetter. The browser view
 * keeps which box is open and the text shown. enter starts the mail timer; tick then counts the
 * browser delay and logs in or out. reply turns the shown letter into a browser action word, and
 * close, sent and refused log out and empty the own box.
 */
#include "mail.h"

#include "../game.h"
#include "../ticks.h"
#include "../names.h"
#include "../question.h"
#include "../shell/offers.h"
#include "browser.h"
#include "jobboard.h"
#include "story.h"

namespace core {

namespace {

// Shown in place of a letter when the opened box has none.
const QString NoNews = QStringLiteral("\r\nНовых сообщений нет");

} // namespace

// Does not check the login, so an empty login gives just the separator and the domain; the callers
// check for that first.
QString Mail::address(const QString &login) { return login + QLatin1Char('@') + names::mailDomain(); }

QString Mail::ownAddress() const
{
    const QString &login = m_game.state().online.mailLogin;
    return login.isEmpty() ? QString() : address(login);
}

QString Mail::emailCaption() const
{
    const QString own = ownAddress();
    return own.isEmpty() ? QStringLiteral("Нет") : own;
}

// The own box is tried first, so if both logins and passwords matched, Own would win.
BrowserView::Box Mail::boxFor(const QString &login, const QString &password) const
{
    const Online &o = m_game.state().online;
    const QString typed = login.toUpper();
    // Logins match in any letter case, passwords exactly; a box without a login is no box.
    if (!o.mailLogin.isEmpty() && typed == o.mailLogin.toUpper() && password == ownPassword())
        return BrowserView::Box::Own;
    if (!o.victimLogin.isEmpty() && typed == o.victimLogin.toUpper() && password == o.victimPassword)
        return BrowserView::Box::Victim;
    return BrowserView::Box::None;
}

void Mail::create()
{
    Online &o = m_game.state().online;
    Platform &p = m_game.platform();
    // Only one own box can exist, and it is never removed here.
    if (!o.mailLogin.isEmpty()) {
        p.messageBox(QStringLiteral("Вы не можете создать почтовый ящик, потому что у вас уже один есть!"),
                     mb::Exclamation, QStringLiteral("В не жирно?!"));
        return;
    }
    // Only on the mail page still on line, with no box made meanwhile.
    Question q(m_game, [this, &o] { return std::tuple(m_game.browser().pageOnScreen(), o.mailLogin); });
    const std::optional<QString> answer = q.typed(QStringLiteral("Какой у вас будет логин?"),
                                                  QStringLiteral("Выбор логина"),
                                                  m_game.shell().settings.playerName);
    if (!answer)
        return;
    const QString login = *answer;
    if (login.isEmpty()) {
        p.messageBox(QStringLiteral("Ваш почтовый ящик не был создан"), mb::Information,
                     QStringLiteral("Ящик не создан!"));
        return;
    }
    // LoginLength is the limit the message states as 9 characters.
    if (login.size() > LoginLength) {
        p.messageBox(QStringLiteral("Длина логина не должна превышать 9 символов"), mb::Critical,
                     QStringLiteral("Ящик не создан!"));
        return;
    }
    // The victim's login in any letter case would lock both boxes for good.
    if (login.toUpper() == o.victimLogin.toUpper()) {
        p.messageBox(QStringLiteral("Вы не можете выбрать себе этот логин!\rТакой уже существует!"),
                     mb::Critical, QStringLiteral("Ошибка в регистрации"));
        return;
    }
    // The welcome letter replaces whatever mailLetter held.
    o.mailLogin = login;
    p.messageBox(QStringLiteral("Ваш логин: ") + login + QStringLiteral("\rВаш пароль: ") + ownPassword()
                     + QStringLiteral(", ЗАПОМНИТЕ!"),
                 mb::Information, QStringLiteral("Поздравляем!"));
    o.mailLetter = QStringLiteral("Спасибо за регистрацию на ") + names::freeMailAddress()
        + QStringLiteral("! Надеемся, что это вам поможет для дальнейшей работы. Всего вам наилучшего!");
    m_game.notifyChanged();
}

void Mail::typeLogin(const QString &text) { m_game.session().browser.typedLogin = text; }

void Mail::typePassword(const QString &text) { m_game.session().browser.typedPassword = text; }

void Mail::enter()
{
    BrowserView &v = m_game.session().browser;
    m_game.clickSound();
    // The address and find controls stay disabled until tick completes the delay and turns them
    // back on.
    v.mailTimer = true;
    v.addressEnabled = false;
    v.findEnabled = false;
    m_game.notifyChanged();
}

void Mail::tick()
{
    BrowserView &v = m_game.session().browser;
    if (!v.mailTimer)
        return;
    // When the hold is not granted the tick is skipped and the timer stays on, so a later tick
    // tries again.
    const TimeHold hold(m_game, Tick::Mail);
    if (!hold)
        return;
    Browser &b = m_game.browser();
    // Waiting only redraws. Dead hands over to lineDead and leaves the mail flags as they are.
    switch (b.delayTick()) {
    case Browser::Step::Waiting:
        m_game.notifyChanged();
        return;
    case Browser::Step::Dead:
        b.lineDead();
        return;
    case Browser::Step::Complete:
        break;
    }
    m_game.sound(Sound::Notify);
    v.addressEnabled = true;
    v.findEnabled = true;
    v.mailTimer = false;
    // The same button toggles: with no box open it logs in, and with one open it logs out.
    if (v.mailBox == BrowserView::Box::None)
        logIn();
    else
        logOut();
    m_game.notifyChanged();
}

void Mail::logIn()
{
    BrowserView &v = m_game.session().browser;
    Online &o = m_game.state().online;
    const BrowserView::Box box = boxFor(v.typedLogin, v.typedPassword);
    // On a wrong pair the typed fields are cleared, and no box is opened.
    if (box == BrowserView::Box::None) {
        m_game.platform().messageBox(
            QStringLiteral("Неверное написание логина или пароля\rПожалуйста, повторите попытку!"),
            mb::Exclamation, QStringLiteral("Ящик не открыт"));
        v.typedLogin.clear();
        v.typedPassword.clear();
        return;
    }
    v.mailBox = box;
    if (box == BrowserView::Box::Own) {
        v.mailShown = o.mailLetter.isEmpty() ? NoNews : o.mailLetter;
        // An own letter starting with "Пр", while the computer has no retina log, starts install
        // job 30 for 60 minutes when a disc half is free. No disc half is taken here.
        if (o.mailLetter.startsWith(QStringLiteral("Пр")) && !m_game.state().computer.hasRetinaLog) {
            if (m_game.figures().discHalves >= 1) {
                Shell &sh = m_game.shell();
                sh.installMinutes = 60;
                sh.installJob = 30;
                m_game.notifyChanged();
                m_game.offers().showInstall();
                m_game.offers().advanceClock();
            } else {
                m_game.platform().messageBox(QStringLiteral("Нет места на диске"), mb::Exclamation,
                                             QStringLiteral("Нет места"));
            }
        }
    } else {
        v.mailShown = o.victimLetter;
        // The messenger's reminder hands over the number and its password.
        if (o.victimLetter.startsWith(QStringLiteral("Ваш")))
            m_game.story().reminderRead();
        // An empty victim letter shows the no-news line, and only after the reminder check has
        // run.
        if (o.victimLetter.isEmpty())
            v.mailShown = NoNews;
    }
    v.typedLogin.clear();
    v.typedPassword.clear();
}

// Returns what identifies the letter on screen: the page, the open box, the text shown and the
// stored letter. deleteLetter and reply hand it to their Question.
std::tuple<std::tuple<bool, Page, int>, BrowserView::Box, QString, QString> Mail::letterOnScreen() const
{
    const BrowserView &v = m_game.session().browser;
    const Online &o = m_game.state().online;
    const QString &letter = v.mailBox == BrowserView::Box::Own ? o.mailLetter : o.victimLetter;
    return {m_game.browser().pageOnScreen(), v.mailBox, v.mailShown, letter};
}

void Mail::logOut() { m_game.session().browser.mailBox = BrowserView::Box::None; }

void Mail::deleteLetter()
{
    BrowserView &v = m_game.session().browser;
    if (v.mailBox == BrowserView::Box::None)
        return;
    // The box asked about must still be on screen: a request or the line may end meanwhile.
    Question q(m_game, [this] { return letterOnScreen(); });
    if (!q.agreed(QStringLiteral("Вы точно хотите удалить это письмо?"), mb::OkCancel | mb::Question,
                  QStringLiteral("Удалить?")))
        return;
    // The letter of the box on screen goes.
    v.mailShown.clear();
    Online &o = m_game.state().online;
    if (v.mailBox == BrowserView::Box::Own)
        o.mailLetter.clear();
    else
        o.victimLetter.clear();
    m_game.notifyChanged();
}

void Mail::reply()
{
    BrowserView &v = m_game.session().browser;
    if (v.mailBox == BrowserView::Box::None)
        return;
    m_game.clickSound();
    // Only the own box answers: the victim's letters are not the player's to answer.
    if (v.mailBox != BrowserView::Box::Own)
        return;
    // The answers go only from the letter they were asked about, on line.
    Question q(m_game, [this] { return letterOnScreen(); });
    // The first six characters pick the kind. Job-board letters start with "Письмо", and letters
    // starting "Здравс" ask about a banner. Any other letter gets no answer.
    const QString kind = v.mailShown.left(6);
    QString word;
    if (kind == QStringLiteral("Письмо")) {
        const Online &o = m_game.state().online;
        const int job = o.jobsTag.toInt();
        // A quiz answer needs jobsTag to name a job from 2 to 6.
        if (!JobBoard::hasQuiz(job))
            return;
        static const char *const headings[] = {"Первое утверждение:", "Второе утверждение:",
                                               "Третье утверждение:"};
        bool right = true;
        // All three statements are asked even after a wrong answer. Cancelling any of them ends
        // the reply with no action.
        for (int i = 0; i < 3; ++i) {
            const std::optional<int> a = q.ask(QString::fromUtf8(headings[i]) + QStringLiteral("\r\n")
                                                   + o.jobQuiz[size_t(i)]
                                                   + QStringLiteral("\r\n\r\nВы согласны?"),
                                               mb::YesNo | mb::Question, QStringLiteral("Составление ответа"));
            if (!a)
                return;
            const bool yes = a == mb::AnswerYes;
            if (yes != JobBoard::expectedAnswer(job, i))
                right = false;
        }
        // Job 2, for example, expects No, Yes and Yes, so answering Yes to its first statement
        // gives "JobNo".
        word = right ? QStringLiteral("JobYes") : QStringLiteral("JobNo");
    } else if (kind == QStringLiteral("Здравс")) {
        const std::optional<int> a = q.ask(
            QStringLiteral("Если вы согласитесь, ваша посещаемость упадёт => упадёт и прибыль с сайта. Но с "
                           "другой стороны, вы получите деньги за рекламу. То есть вы сможете как потерять, "
                           "так и заработать деньги (зависит от вашей посещаемости)\r\n\r\nИтак, написать, "
                           "что вы согласны?"),
            mb::YesNo | mb::Question, QStringLiteral("Ответ"));
        if (!a)
            return;
        word = a == mb::AnswerYes ? QStringLiteral("Banner") : QStringLiteral("Nothing");
    } else {
        return;
    }
    // The chosen word is started as a browser action.
    m_game.browser().startAction(word);
}

void Mail::close()
{
    logOut();
    // Only the own letter is emptied, even when the victim's box was open; victimLetter stays.
    m_game.state().online.mailLetter.clear();
    m_game.notifyChanged();
}

void Mail::sent()
{
    m_game.platform().messageBox(QStringLiteral("Письмо отправлено удачно!"), mb::Information,
                                 QStringLiteral("Отправлено"));
    // A sent letter also logs out and empties the own box.
    close();
}

void Mail::refused()
{
    m_game.platform().messageBox(
        QStringLiteral("Вас не приняли на работу, потому что вы неверно ответили на элементарные вопросы!"),
        mb::Exclamation, QStringLiteral("Нет"));
    close();
}

} // namespace core
