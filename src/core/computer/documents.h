#pragma once
// The documents reader (frmDoc): the .doc files found on the computer, read one at a time.
#include <QString>

namespace core {

class Game;

class Documents {
public:
    explicit Documents(Game &game) : m_game(game) {}

    // lblUsl: how many documents the computer holds.
    QString statusLine() const;
    // TxtCom: the description of a document; empty for an unknown one.
    static QString description(const QString &document);
    // The window's caption: the open document's name before " - Documents Reader".
    QString caption() const;
    // The open document, empty in the list view.
    QString openDocument() const;
    // The documents' contents: txtRetina, txtproxy, TxtAn, lblprimary.
    static QString retinaLog();
    QString proxyList() const;
    static QString jokes();
    QString primaryList() const;

    // CmdPrint ("Открыть"): opens the selected document, or closes the open one.
    void open(const QString &selected);
    // Back to the list view; the first close of the jokes lifts the mood to 100.
    void closeDocument();
    // cmdBack ("Закрыть") and the close box: the open document closes, the reader goes
    // and taskbar button 1 is cleared.
    void close();

private:
    Game &m_game;
};

} // namespace core
