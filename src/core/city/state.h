#pragma once
// City life's part of the game state, as far as the rest of the game reads it.
#include <QString>
#include <QStringList>
#include <array>

namespace core {

// The racing hobby's garage.
struct Garage {
    static constexpr int NoEngine = -1;   // "Нет": no car bought yet
    static constexpr int TopEngine = 5;   // "Круче нет"
    int engine = NoEngine;     // lblSD: 0 "Хреновый" .. 5 "Круче нет"
    qint64 enginePrice = 0;    // lblZD: price of the next engine level
    int condition = 100;       // lblSostD, percent
    qint64 repairPrice = 0;    // lblZ2D
    // cmdS: an engine can be bought until the top one is in.
    bool engineBuyable() const { return engine != TopEngine; }
};

struct Bank {
    qint64 deposit = 0;        // lblU(0)
    qint64 depositGrowth = 0;  // lblU(1), a month's growth
    qint64 debt = 0;           // lblU(2)
    qint64 debtGrowth = 0;     // lblU(3), a month's growth
    bool lifeSupport = false;         // ChkSumma ticked: the deposit pays for the needs
    bool lifeSupportEnabled = false;  // ChkSumma available
};

// The study window's book shop. The course captions and buttons follow from the course
// counters (Shell::attendSchool, attendEnglish) and the education reached.
struct Studies {
    int bookProgress = 100;    // lblBookD: per cent of the book read; 100 = none being read
    bool booksEnabled = true;  // cmdBooks
    // LstBooks: the titles not bought yet, in the shop's order.
    QStringList booksOnSale{QStringLiteral("Вы купили компьютер"), QStringLiteral("Изучение Windows 95"),
                            QStringLiteral("Интернет для чайников"), QStringLiteral("Программы на QBasic"),
                            QStringLiteral("Windows NT"), QStringLiteral("База данных MySQL"),
                            QStringLiteral("Атака из интернет"), QStringLiteral("PHP 4 Руководство"),
                            QStringLiteral("Обходим антивирус: asm"), QStringLiteral("Обман файрволов"),
                            QStringLiteral("Архитектура *nix")};
};

// The work window's figures that the clock writes, its side job and piracy.
struct Job {
    // Captions of the side-job button: idle, searching, an offer waits.
    static inline const QString Idle = QStringLiteral("Начать поиск");
    static inline const QString Searching = QStringLiteral("Ищите халтуру");
    static inline const QString OfferWaits = QStringLiteral("Выполнять");

    QString salaryCaption;      // LblMoney
    qint64 recordedDiscs = 0;   // lblZD, the pirate discs in stock
    QString halturaCaption = Idle;   // CmdHaltura
    bool halturaEnabled = true;
    QString hal;               // lblHal: the offer waiting
    bool piracy = false;       // cmdVp reads "Закончить"
    bool piracyNoteShown = false;   // cmdVp's Tag: the note on the trade was shown
};

// The bank window's six amount fields (txtInt), as typed and cleaned: not saved.
struct BankView {
    std::array<QString, 6> amount{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                  QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
};

// The real-estate window's page and the interior shop's place in its catalogues: what the
// running program shows, not saved (a load runs the shop's search again).
struct HouseView {
    int page = 1;              // HousePage, 1..5
};

struct InteriorView {
    int furnitureIndex = 1;    // FurnitureIndex, 1..19
    int thingIndex = 1;        // ThingIndex, 1..32
    bool appliances = false;   // CmbShopes reads "Покупка бытовой техники"
    bool shownAppliance = false;   // the item whose row the fields show
    int shownNumber = 1;
    bool forwardEnabled = true;    // CmdForward
    bool backEnabled = false;      // CmdBackD
    bool allBought = false;    // lblAll shown, picture hidden, buttons and selector off
    int shownCount = 0;        // items shown so far; the window moves the focus on a change
};

struct City {
    Bank bank;
    Studies studies;
    Job job;
    // The shops' software discs still on sale (LstCd).
    QStringList discsOnSale{QStringLiteral("OC'и для домашних ПК"), QStringLiteral("Игры для Unix"),
                            QStringLiteral("Internet шаг за шагом"), QStringLiteral("ОС'и для Lan"),
                            QStringLiteral("Лучшая OC для сервера"),
                            QStringLiteral("Графические программы"),
                            QStringLiteral("Языки 'I часть Windows'"),
                            QStringLiteral("Языки 'II часть Unix'"),
                            QStringLiteral("Лучшие порнофильмы")};
    // First visits through the main menu (the windows' tags).
    bool visitedComputers = false;
    bool visitedShops = false;
    bool visitedJob = false;
    bool visitedThings = false;
    int clothesLevel = 0;
    int carLevel = 0;
    int raceScore = 0;
    std::array<bool, 51> boughtItems{};
    bool carBuyable = true;    // CmdCar; off once the best car is bought
    // Shop buttons the training level locks: CmdI(0..2), cmdBol, cmdBuy, CmdLookLike.
    bool hoursEnabled = true;
    bool blanksEnabled = true;
    bool discBuyEnabled = true;
    bool clothesEnabled = true;
    Garage garage;
};

} // namespace core
