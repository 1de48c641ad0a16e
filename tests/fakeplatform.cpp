#include "fakeplatform.h"

int FakePlatform::messageBox(const QString &text, int style, const QString &title)
{
    boxes.append({text, style, title});
    if (duringBox)
        duringBox();
    if (answers.empty()) {
        surprises << QStringLiteral("unexpected box: ") + title + QStringLiteral(" / ") + text;
        return core::mb::AnswerOk;
    }
    const int a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> FakePlatform::inputBox(const QString &prompt, const QString &title,
                                              const QString &)
{
    inputs.append(prompt);
    if (inputAnswers.empty()) {
        surprises << QStringLiteral("unexpected input box: ") + title;
        return std::nullopt;
    }
    const QString a = inputAnswers.front();
    inputAnswers.pop_front();
    if (a == Cancel)
        return std::nullopt;
    return a;
}

double FakePlatform::random()
{
    if (pendingDraws.empty()) {
        surprises << QStringLiteral("unexpected random draw");
        return 0.5;
    }
    const double d = pendingDraws.front();
    pendingDraws.pop_front();
    return d;
}
