#pragma once
// The five career ladders: nine rungs each, with a title and a daily salary.
#include <QString>
#include <QStringList>

namespace core {

constexpr int CareerCount = 5;
constexpr int RungCount = 9;
constexpr int PirateRung = 9;

QString careerName(int career);
QStringList careerNames();
QString rungTitle(int career, int rung);
qint64 rungSalary(int career, int rung);
// Rung of a job title whatever the career: 0..8, 9 for "Пират!!!", -1 for an unknown title.
int rungOfTitle(const QString &title);
QString pirateTitle();

} // namespace core
