#pragma once
// The platform as the rules see it. In the game every change shows at once, so before any
// box opens every open window is brought up to date from the game: this is the one place
// that does it. Once the program is ending no box opens and no sound plays.
#include "platform.h"

#include <functional>

namespace core {

class ScreenFirst : public Platform {
public:
    ScreenFirst(Platform &outside, std::function<void()> redraw, std::function<bool()> ended = [] { return false; })
        : m_outside(outside), m_redraw(std::move(redraw)), m_ended(std::move(ended))
    {
    }

    int messageBox(const QString &text, int style, const QString &title) override
    {
        if (m_ended())
            return (style & 15) == mb::YesNo ? mb::AnswerNo : mb::AnswerCancel;
        m_redraw();
        return m_outside.messageBox(text, style, title);
    }
    std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                    const QString &initial) override
    {
        m_redraw();
        return m_outside.inputBox(prompt, title, initial);
    }
    void playSound(Sound s) override
    {
        if (!m_ended())
            m_outside.playSound(s);
    }
    void openFile(const QString &absolutePath) override { m_outside.openFile(absolutePath); }
    double random() override { return m_outside.random(); }
    QDateTime now() override { return m_outside.now(); }
    bool mainWindowBlocked() override { return m_outside.mainWindowBlocked(); }
    QString dataFolder() override { return m_outside.dataFolder(); }
    QString savesFolder() override { return m_outside.savesFolder(); }
    bool startNewCopy() override { return m_outside.startNewCopy(); }
    void quit() override { m_outside.quit(); }

private:
    Platform &m_outside;
    std::function<void()> m_redraw;
    std::function<bool()> m_ended;
};

} // namespace core
