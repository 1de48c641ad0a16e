/*
 * Keeps the table of the six board jobs and runs hiring in two ways. click stores the job index
 * and starts the "Job" action. apply then checks the requirements, hires job 1 at once, and for
 * jobs 2..6 asks for an address and puts a letter into the own or the victim's box. A quiz in the
 * own box is answered through Mail::reply, and right answers lead to hire, which reads the job
 * back from jobsTag. Hiring writes the title into the figures and the salary into the online
 * state, and jobs 3 and 5 may restock the net shop.
 */
#include "jobboard.h"

#include <algorithm>

#include "../game.h"
#include "../names.h"
#include "../question.h"
#include "../text.h"
#include "browser.h"
#include "mail.h"
#include "netshop.h"

namespace core {

namespace {

// english is compared with the eng figure, and graphics and language with the computer's program
// levels. needs is the text a refusal shows, and expected holds true where Yes is the right answer
// to a statement.
struct JobRow {
    const char *title;
    qint64 salary;
    int english;
    int graphics;
    int language;
    const char *needs;
    const char *statements[3];
    bool expected[3];
};

// The first row is job 1, which has no quiz, so its statements are empty and never asked.
const JobRow Jobs[] = {
    {"Бета-тестер", 200, 0, 0, 0, "", {"", "", ""}, {}},
    {"Web-дизайнер", 500, 3, 1, 1, "Pascal; Flash MX; англ. яз. 3 курс;",
     {"1) Gif - звуковой формат", "2) Красивые сайты - это очень хорошо", "3) Tahoma - такой шрифт"},
     {false, true, true}},
    {"Программист", 1000, 4, 2, 2, "Visual Basic; Corel Draw; англ. яз. 4 курс;",
     {"1) Функция возвращает значение", "2) Писать эту игру - большой гимор", "3) Assembler - язык высокого уровня"},
     {true, true, false}},
    {"Web-мастер", 1500, 5, 2, 3, "Delphi; Corel Draw; англ. яз. 5 курс;",
     {"1) Perl - ацтой, а PHP - это круто",
      "2) PHP интерпретатор может быть, как в виде модуля веб-сервера, так и в виде CGI",
      "3) Счётчики посещений НАДО накручивать"},
     {true, true, true}},
    {"Сисадмин", 2000, 6, 3, 4, "Builder C++; Photoshop; англ. яз. 6 курс;",
     {"1) Все *BSD работают с одним ядром", "2) Все линуксы работают с одним ядром", "3) Я люблю хлеб с маслом"},
     {false, true, false}},
    {"Спец по роутерам", 3000, 8, 4, 5, "Kylix; Gimp; Английский язык - 8 курс;",
     {"1) Роутер то же самое, что и маршрутизатор", "2) Взламывать роутеры надо уметь, а не просто так",
      "3) Роутером может быть как компьютер, так и отдельное устройство"},
     {true, true, true}},
};

// Maps the 1-based job to its row. Job 0 or 7 gives nullptr, which every caller here treats as no
// job.
const JobRow *row(int job) { return job >= 1 && job <= 6 ? &Jobs[job - 1] : nullptr; }

QString letterHead()
{
    return QStringLiteral("Письмо от ") + names::jobsAdminMail() + QStringLiteral(". Если вы не регистрировались на ")
        + names::jobsAddress() + QStringLiteral(", пожалуйста, удалите это письмо. Иначе ответьте, ");
}

} // namespace

QString JobBoard::hiredText(qint64 salary)
{
    return QStringLiteral("Вас приняли! Ваша зарплата - ") + num(salary) + QStringLiteral(" рублей");
}

QString JobBoard::title(int job)
{
    const JobRow *r = row(job);
    return r ? QString::fromUtf8(r->title) : QString();
}

qint64 JobBoard::topSalary()
{
    // Starts at 0 and keeps the largest salary, which is 3000 from the last row.
    qint64 top = 0;
    for (const JobRow &r : Jobs)
        top = std::max(top, r.salary);
    return top;
}

qint64 JobBoard::salary(int job)
{
    const JobRow *r = row(job);
    return r ? r->salary : 0;
}

QString JobBoard::statement(int job, int index)
{
    const JobRow *r = row(job);
    return r && index >= 0 && index < 3 ? QString::fromUtf8(r->statements[index]) : QString();
}

bool JobBoard::expectedAnswer(int job, int index)
{
    const JobRow *r = row(job);
    // A bad job or index gives false, the same as a statement whose right answer is No.
    return r && index >= 0 && index < 3 && r->expected[index];
}

bool JobBoard::qualifies(int job) const
{
    const JobRow *r = row(job);
    if (!r)
        return false;
    const GameState &st = m_game.state();
    // All three levels must reach the row's minimum. Job 3, for example, needs eng 4, graphics 2
    // and language 2.
    if (st.shell.figures.eng < r->english || st.computer.graphicsProgram < r->graphics
        || st.computer.languageProgram < r->language)
        return false;
    // Job 6 at difficulty 3 also needs a non-empty memberTag. requirements adds the matching line
    // to the refusal text.
    return !(job == 6 && st.shell.settings.difficulty == 3 && st.online.memberTag.isEmpty());
}

QString JobBoard::requirements(int job) const
{
    const JobRow *r = row(job);
    if (!r)
        return QString();
    QString text = QString::fromUtf8(r->needs);
    if (job == 6 && m_game.state().shell.settings.difficulty == 3)
        text += QStringLiteral(" Авторитет в сети (для этого вам нужно вступить в хак-группу);");
    return text;
}

QString JobBoard::quizLetter(int job)
{
    // The letter head begins with "Письмо", the six characters Mail::reply checks to recognise a
    // quiz letter. The statements are shown here only; reply asks them from jobQuiz.
    return letterHead() + QStringLiteral("какие из этих утверждений правильны: \r\n") + statement(job, 0)
        + QStringLiteral("\r\n") + statement(job, 1) + QStringLiteral("\r\n") + statement(job, 2);
}

QString JobBoard::addressPrompt()
{
    return QStringLiteral("Хотя вы и удовлетворяете требованиям, мы хотим посмотреть, насколько вы круты. Для "
                          "этого укажите свой e-mail, на который мы вышлем вам контрольные вопросы, и, если вы "
                          "ответите правильно, мы возьмём вас на работу.\r\n\r\nИтак, ваш e-mail:");
}

void JobBoard::click(int job)
{
    // An unknown job does nothing, not even the click sound.
    if (!row(job))
        return;
    m_game.clickSound();
    m_game.session().browser.jobIndex = job;
    m_game.browser().startAction(QStringLiteral("Job"));
}

void JobBoard::apply()
{
    const int k = m_game.session().browser.jobIndex;
    const JobRow *r = row(k);
    if (!r)
        return;
    Platform &p = m_game.platform();
    if (!qualifies(k)) {
        p.messageBox(QStringLiteral("Вы не можете здесь работать, потому что не удовлетворяете условиям. Для "
                                    "этого у вас должно быть, как минимум:\r\n\r\n")
                         + requirements(k),
                     mb::Exclamation, QStringLiteral("Не работаете"));
        return;
    }
    Online &o = m_game.state().online;
    // Job 1 hires without a letter: the title goes to job2 and the salary to netJobSalary.
    if (!hasQuiz(k)) {
        m_game.figures().job2 = title(k);
        o.netJobSalary = r->salary;
        m_game.notifyChanged();
        p.messageBox(hiredText(o.netJobSalary), mb::Information, QStringLiteral("Вас приняли!"));
        return;
    }
    // The letter goes only for the job asked about, from the board still on line.
    const BrowserView &v = m_game.session().browser;
    Question q(m_game, [this, &v, k] { return std::tuple(m_game.browser().pageOnScreen(), v.jobIndex == k); });
    const std::optional<QString> given = q.typed(addressPrompt(), QStringLiteral("Почти работаете"), QString());
    // A cancelled input box sends nothing and shows no message.
    if (!given)
        return;
    const QString answer = *given;
    const QString full = QStringLiteral("Ваш e-mail переполнен, вы должны удалить имеющиеся в нём письма, а "
                                        "затем повторить последнюю операцию!");
    // Addresses compare in upper case, so the letter case typed does not matter.
    const QString typed = answer.toUpper();
    if (!o.mailLogin.isEmpty() && typed == Mail::address(o.mailLogin).toUpper()) {
        // A box holds one letter. While the own box is not empty the quiz is refused and jobsTag
        // stays as it was.
        if (!o.mailLetter.isEmpty()) {
            p.messageBox(full, mb::Exclamation, QStringLiteral("Duzi!"));
            return;
        }
        // jobsTag and the three statements are what Mail::reply and hire read back later.
        o.jobsTag = num(k);
        for (int i = 0; i < 3; ++i)
            o.jobQuiz[size_t(i)] = statement(k, i);
        o.mailLetter = quizLetter(k);
    } else if (!o.victimLogin.isEmpty() && typed == Mail::address(o.victimLogin).toUpper()) {
        if (!o.victimLetter.isEmpty()) {
            p.messageBox(full, mb::Exclamation, QStringLiteral("Duzi!"));
            return;
        }
        o.victimLetter = letterHead() + QStringLiteral("правильно ли данное утверждение: \r\n");
    }
    // A letter to an address nobody holds (none typed, or the box cancelled) is lost on the way.
    m_game.notifyChanged();
    // Every path that reaches here shows this message, including an address that matched no box.
    p.messageBox(QStringLiteral("Письмо с вопросом выслано!"), mb::Information, QStringLiteral("Письмо выслано!"));
}

void JobBoard::hire()
{
    Online &o = m_game.state().online;
    // An empty or non-numeric jobsTag gives 0, which hasQuiz rejects, so only the mailbox is
    // closed.
    const int k = o.jobsTag.toInt();
    Mail mail(m_game);
    if (!hasQuiz(k)) {
        mail.close();
        return;
    }
    m_game.figures().job2 = title(k);
    o.netJobSalary = salary(k);
    mail.close();
    // Job 3 maps to extension 1, job 5 to extension 2 and all others to 0. Job 5, for example,
    // checks shopRestock[1].
    const int extension = k == 3 ? 1 : k == 5 ? 2 : 0;
    Platform &p = m_game.platform();
    if (extension != 0 && !o.shopRestock[size_t(extension - 1)]) {
        p.messageBox(hiredText(o.netJobSalary) + QStringLiteral("\r\nВНИМАНИЕ! В ОНЛАЙН-МАГАЗИНЕ ")
                         + names::shopAddress().toUpper() + QStringLiteral(" ПОПОЛНЕНИЕ ТОВАРОВ"),
                     mb::Information, QStringLiteral("Вас приняли!"));
        // The restock runs after the box announces it. When the flag is already set, only the
        // plain hiring box appears.
        NetShop(m_game).restock(extension);
        return;
    }
    p.messageBox(hiredText(o.netJobSalary), mb::Information, QStringLiteral("Вас приняли!"));
}

} // namespace core
