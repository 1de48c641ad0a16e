/*
 * Builds the texts of the documents reader and handles opening and closing documents. The status
 * line counts the computer's saved documents list. Descriptions and contents are picked by exact
 * document name. The open document and the window caption live in the session's documents view,
 * not in the saved game. open works as a toggle, closeDocument returns to the list view, and close
 * runs closeDocument before hiding the window.
 */
#include "documents.h"

#include "../game.h"
#include "../names.h"
#include "../shell/desktop.h"

namespace core {

namespace {

// The caption of the list view; an open document puts its name and " - " in front of it.
const QString ReaderTitle = QStringLiteral("Documents Reader");
const QString Retina = QStringLiteral("retina_log.doc");
const QString Proxy = QStringLiteral("Proxy.doc");
const QString Jokes = QStringLiteral("anekdots.doc");
const QString Primary = QStringLiteral("primary99.doc");

} // namespace

QString Documents::statusLine() const
{
    // Only three wordings exist: none, one, and a single form with the count filled in for every
    // larger number, so three documents read "найдено 3 документа".
    const qsizetype n = m_game.state().computer.documents.size();
    if (n == 0)
        return QStringLiteral("На вашем компьютере не найдено документов с расширением DOC.");
    if (n == 1)
        return QStringLiteral("На вашем компьютере найден 1 документ с расширением DOC. "
                              "Для его просмотра нажмите кнопку ОТКРЫТЬ.");
    return QStringLiteral("На вашем компьютере найдено %1 документа с расширением DOC. "
                          "Выбирите, какой вам необходим, и нажмите кнопку ОТКРЫТЬ.")
        .arg(n);
}

// Matching is exact and case-sensitive against the four names above; any other name gives an empty
// string, so the description box shows nothing.
QString Documents::description(const QString &document)
{
    if (document == Retina)
        return QStringLiteral("Лог-файл сгенерирован программой Retina");
    if (document == Proxy)
        return QStringLiteral("База анонимных прокси-серверов");
    if (document == Jokes)
        return QStringLiteral("Если вы устали от повседневной работы, то смейтесь на здоровье!");
    if (document == Primary)
        return QStringLiteral("Часть базы примари e-mail адресов для icq на 1999 год");
    return QString();
}

QString Documents::caption() const { return m_game.session().documents.caption; }

QString Documents::openDocument() const { return m_game.session().documents.open; }

// Lines end in CRLF, and the target host's name is filled into the first line. A rule of 75 dashes
// and a final CRLF closes the log.
QString Documents::retinaLog()
{
    return QStringLiteral("Сбор данных по компьютеру \"%1\"...\r\n"
                          "Время сканирования: 20:53:33\r\n"
                          "\r\n"
                          "Данные на доступных DNS серверах по этому \r\n"
                          "компьютеру отсутствуют\r\n"
                          "Компьютер находится в сети >>>\r\n"
                          "Cеть класса С, найденные хосты:\r\n"
                          "182.178.21.1 - 182.178.21.5\r\n"
                          "\r\n"
                          "Время, затраченное на сканирование: 00:18:34\r\n")
               .arg(names::targetHost())
           + QString(75, QLatin1Char('-')) + QStringLiteral("\r\n");
}

// Reads the first three entries of the saved proxy addresses, so that list must hold at least
// three; every entry gets port 8080.
QString Documents::proxyList() const
{
    const auto &proxy = m_game.state().online.proxyAddress;
    return QStringLiteral("Анонимные прокси-сервера:\r\n%1:8080\r\n%2:8080\r\n%3:8080")
        .arg(proxy[0], proxy[1], proxy[2]);
}

QString Documents::jokes() { return names::jokesDocument(); }

// The victim's address is inserted just before the eighth foreign entry (index 7) with the UIN
// 666666. With ten entries the result has eleven lines and the victim on line eight; with fewer
// than eight entries it never appears. Lines are joined by CRLF with no trailing break.
QString Documents::primaryList() const
{
    const QString victim = m_game.state().online.victimLogin + QLatin1Char('@') + names::mailDomain();
    QStringList out;
    for (size_t i = 0; i < names::foreignPrimaryMails.size(); ++i) {
        if (i == 7)
            out << QStringLiteral("666666   ") + victim;
        const names::PrimaryMail &m = names::foreignPrimaryMails[i];
        out << QString::fromUtf8(m.uin) + QStringLiteral("   ") + QString::fromUtf8(m.mail);
    }
    return out.join(QStringLiteral("\r\n"));
}

void Documents::open(const QString &selected)
{
    Game &g = m_game;
    DocumentsView &v = g.session().documents;
    // With a document already open, the button closes it instead of opening the selection.
    if (!v.open.isEmpty()) {
        closeDocument();
        return;
    }
    g.clickSound();
    // The caption changes for any selection, but only the four known names become the open
    // document; any other name keeps the list view.
    v.caption = selected + QStringLiteral(" - ") + ReaderTitle;
    if (selected == Retina || selected == Proxy || selected == Primary || selected == Jokes)
        v.open = selected;
    g.notifyChanged();
}

void Documents::closeDocument()
{
    Game &g = m_game;
    DocumentsView &v = g.session().documents;
    g.clickSound();
    Computer &pc = g.state().computer;
    // jokesRead is kept in the saved game, so the mood is raised to 100 only the first time the
    // jokes are closed in a game; the message comes before the figure changes.
    if (v.open == Jokes && !pc.jokesRead) {
        pc.jokesRead = true;
        g.platform().messageBox(QStringLiteral("После чтения анекдотов ваше настроение поднялось до 100%!"),
                                mb::Information, QStringLiteral("Настроение"));
        g.figures().ok = 100;
    }
    v.open.clear();
    v.caption = ReaderTitle;
    g.notifyChanged();
}

// Calls closeDocument even when nothing is open, so the click sound and the caption reset always
// happen before the window hides.
void Documents::close()
{
    closeDocument();
    m_game.hideWindow(WindowId::Doc);
    m_game.desktop().clearTaskButton(0);
}

} // namespace core
