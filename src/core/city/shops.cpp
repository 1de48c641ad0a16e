/*
 * Holds the prices and purchase actions of the city's shops: the car carousel, the clothes ladder,
 * the disc catalogue, blanks, internet hours, food, fun, the partner and sex. Difficulty 3 makes
 * several prices dearer through dearer. A purchase checks its enable flag and the cash, then takes
 * the money, plays a sound, moves the figures within their limits and calls notifyChanged. eat,
 * haveFun and sexNeed always end with trainingCheck, even when they refuse. The car shown is kept
 * in the session as an index that is clamped on every read and write.
 */
#include "shops.h"

#include "../game.h"
#include "../text.h"

namespace core {

namespace {

const QString Rub = QStringLiteral(" руб.");

QString rub(qint64 v) { return num(v) + Rub; }

// Pins an index into 0..count-1; for example 5 with count 3 gives 2, and -1 gives 0.
int clampIndex(int i, int count) { return i < 0 ? 0 : i >= count ? count - 1 : i; }

} // namespace

// --- Tables ----------------------------------------------------------------------------------

const QList<CarModel> &Shops::cars()
{
    // Row i is car level i + 1 once bought. The last row is level 7, which buyCar and the race
    // give a 200-point condition.
    static const QList<CarModel> table = {
        {QStringLiteral("Запорожец"), 1000, QStringLiteral("C1"),
         QStringLiteral("Запорожец пригодится для езды в банк и в магазин КампутерЦентрКуй")},
        {QStringLiteral("ВАЗ 2111"), 5000, QStringLiteral("C2"),
         QStringLiteral("ВАЗ 2111 сможет доехать ещё и до магазина КампутерныйМир")},
        {QStringLiteral("Audi"), 10000, QStringLiteral("C3"),
         QStringLiteral("Купите Audi A8, если хотите принять участие в уличных гонках, авторитет за гонку +2%")},
        {QStringLiteral("Lexus"), 20000, QStringLiteral("C4"),
         QStringLiteral("Lexus принесёт вам больше очков авторитета, чем Audi A8 (+3%)")},
        {QStringLiteral("Land Cruiser"), 25000, QStringLiteral("C5"),
         QStringLiteral("Toyota Land Cruiser принесёт вам ещё больше очков авторитета, чем Lexus (+5%)")},
        {QStringLiteral("Toyota Supra"), 50000, QStringLiteral("C6"),
         QStringLiteral("Toyota Supra требует меньше бензина, чем Land Cruiser, авторитет за гонку +10%")},
        {QStringLiteral("Lamborghini"), 100000, QStringLiteral("C7"),
         QStringLiteral("Lamborghini Diablo прочнее, чем другие автомобили, авторитет за гонку +20%")},
    };
    return table;
}

const QList<ClothesStyle> &Shops::clothesLadder()
{
    // The row at clothesLevel is the next purchase. Its `next` text is the caption shown once it
    // is bought, which clothesText reads as row level - 1.
    static const QList<ClothesStyle> table = {
        {500, QStringLiteral("70-ые года"), QStringLiteral("Купить одежду 80-ых годов")},
        {1000, QStringLiteral("80-ые года"), QStringLiteral("Купить одежду 90-ых годов")},
        {3000, QStringLiteral("90-ые года"), QStringLiteral("Купить современную одежду")},
        {5000, QStringLiteral("Современная"), QStringLiteral("Купить модную одежду")},
        {8000, QStringLiteral("Модная"), QStringLiteral("Купить эксклюзивную одежду")},
        {15000, QStringLiteral("Эксклюзивная"), QStringLiteral("Вы купили все стили одежды!")},
    };
    return table;
}

const QList<DiscTitle> &Shops::discCatalogue()
{
    // "OC" of the first and fifth titles is Latin, "ОС" of the fourth Cyrillic.
    static const QList<DiscTitle> table = {
        {QStringLiteral("OC'и для домашних ПК"), 300,
         {QStringLiteral("Windows 98"), QStringLiteral("Windows XP")}},
        {QStringLiteral("Игры для Unix"), 2000,
         {QStringLiteral("Tuxracer"), QStringLiteral("FreeCraft")}},
        {QStringLiteral("Internet шаг за шагом"), 200,
         {QStringLiteral("Opera"), QStringLiteral("Internet Security"), QStringLiteral("HomeSite")}},
        {QStringLiteral("ОС'и для Lan"), 5000,
         {QStringLiteral("Windows NT"), QStringLiteral("Windows Longhorn"), QStringLiteral("Linux Red Hat 9")}},
        {QStringLiteral("Лучшая OC для сервера"), 8000, {QStringLiteral("OpenBSD 4.4")}},
        {QStringLiteral("Графические программы"), 3000,
         {QStringLiteral("Flash MX"), QStringLiteral("Corel Draw"), QStringLiteral("Photoshop"),
          QStringLiteral("Gimp")}},
        {QStringLiteral("Языки 'I часть Windows'"), 1500,
         {QStringLiteral("Pascal"), QStringLiteral("Visual Basic"), QStringLiteral("Builder C++"),
          QStringLiteral("Delphi")}},
        {QStringLiteral("Языки 'II часть Unix'"), 2000,
         {QStringLiteral("Компилятор C/C++"), QStringLiteral("Kylix")}},
        {QStringLiteral("Лучшие порнофильмы"), 100,
         {QStringLiteral("На диск запихано аж 4 знаменитых порнофильма")}},
    };
    return table;
}

const DiscTitle *Shops::disc(const QString &title)
{
    // This is an exact match on the title. It returns a pointer into the static table, which lives
    // as long as the program.
    for (const DiscTitle &d : discCatalogue())
        if (d.title == title)
            return &d;
    return nullptr;
}

QString Shops::discContents(const DiscTitle &d)
{
    // The disc's contents are joined with CRLF, one entry per line.
    return d.contents.join(QStringLiteral("\r\n"));
}

// --- Prices ------------------------------------------------------------------------------------

bool Shops::dearer() const { return m_game.shell().settings.difficulty == 3; }

qint64 Shops::blanksPrice() const { return dearer() ? 350 : 200; }

QString Shops::hoursTag(int i) const
{
    // Each tag holds the hours in its first two digits and the price in its last three: "10350" is
    // 10 hours for 350, and "10550" when dearer.
    static const char *const cheap[3] = {"05200", "10350", "20600"};
    static const char *const dear[3] = {"05300", "10550", "20950"};
    const int k = clampIndex(i, 3);
    return QString::fromLatin1(dearer() ? dear[k] : cheap[k]);
}

int Shops::packageHours(int i) const { return satInt(wholeVal(hoursTag(i).left(2))); }

qint64 Shops::packagePrice(int i) const { return wholeVal(hoursTag(i).right(3)); }

// Index 0 costs 200, or 400 when dearer, and each next index adds another 100, or 200 when dearer.
qint64 Shops::foodPrice(int i) const { return qint64(i + 2) * (dearer() ? 200 : 100); }

qint64 Shops::funPrice(int i) const
{
    switch (i) {
    case 0: return dearer() ? 600 : 400;
    case 1: return dearer() ? 900 : 600;
    // Any index other than 0 and 1 costs nothing; haveFun spends an installed game for it instead.
    default: return 0;
    }
}

qint64 Shops::partnerAmount() const { return dearer() ? 2000 : 1000; }

qint64 Shops::paidSexPrice() const { return dearer() ? 3000 : 2000; }

qint64 Shops::clothesPrice() const
{
    const int level = m_game.state().city.clothesLevel;
    // A level outside the ladder prices at 0.
    return level >= 0 && level < clothesLadder().size() ? clothesLadder()[level].price : 0;
}

// --- Captions ----------------------------------------------------------------------------------

QString Shops::moneyText() const { return rub(m_game.figures().money); }

QString Shops::partnerCaption(int i) const
{
    // A true setting selects the captions addressed to a wife.
    const bool male = m_game.shell().settings.playerSex;
    if (i == 0)
        return male ? QStringLiteral("Дать денег жене") : QStringLiteral("Дать денег мужу");
    return male ? QStringLiteral("Отнять у неё деньги") : QStringLiteral("Отнять у него деньги");
}

QString Shops::sexCaption(int i) const
{
    const bool male = m_game.shell().settings.playerSex;
    switch (i) {
    case 0: return QStringLiteral("Порнуха");
    case 1: return male ? QStringLiteral("Снять шлюху") : QStringLiteral("Найти мужика");
    default: return male ? QStringLiteral("С женой") : QStringLiteral("С мужем");
    }
}

QString Shops::clothesText() const
{
    const int level = m_game.state().city.clothesLevel;
    // The designed caption has a full stop; a loaded game writes it without.
    if (level <= 0)
        return m_game.session().loaded ? QStringLiteral("Купить одежду 70-ых годов")
                                       : QStringLiteral("Купить одежду 70-ых годов.");
    // For example, level 2 shows row 1's "Купить одежду 90-ых годов". At level 6 the caption says
    // that every style has been bought.
    return clothesLadder()[clampIndex(level - 1, int(clothesLadder().size()))].next;
}

bool Shops::clothesBuyable() const
{
    const City &city = m_game.state().city;
    // This becomes false once all six rungs have been bought, which keeps
    // clothesLadder()[clothesLevel] in range for buyClothes.
    return city.clothesEnabled && city.clothesLevel < clothesLadder().size();
}

bool Shops::carBuyable() const { return m_game.state().city.carBuyable; }

QString Shops::foodIcon() const
{
    // OS codes of 3 and above switch to the XP icon set.
    return m_game.state().computer.osCode < 3 ? QStringLiteral("Camera") : QStringLiteral("CameraXP");
}

QString Shops::carIcon() const
{
    return m_game.state().computer.osCode < 3 ? QStringLiteral("Car") : QStringLiteral("CarXP");
}

// The second part is an optional extra line. An empty readout hides the clothes price once none is
// left to buy.
Readout Shops::readout(Counter counter, int index) const
{
    switch (counter) {
    case Counter::Blanks:
        return {rub(blanksPrice()), std::nullopt};
    case Counter::Hours:
        return {hoursTag(index).right(3) + Rub, std::nullopt};
    case Counter::Eat:
        // Index 0 reads "20% к сытости", index 1 "30% к сытости".
        return {rub(foodPrice(index)), QString::number(index + 2) + QStringLiteral("0% к сытости")};
    case Counter::Fun: {
        static const char *const gains[3] = {"20% к настроению", "30% к настроению", "100% к настроению"};
        return {rub(funPrice(index)), QString::fromUtf8(gains[clampIndex(index, 3)])};
    }
    case Counter::Car:
        return {rub(cars()[carIndex()].price), std::nullopt};
    case Counter::Clothes:
        if (!clothesBuyable())
            return {};
        return {rub(clothesPrice()), std::nullopt};
    case Counter::Partner:
        // Taking money, at index 1, shows a " +" before the amount.
        return {(index == 1 ? QStringLiteral(" +") : QString()) + rub(partnerAmount()), std::nullopt};
    case Counter::Sex:
        return {rub(index == 1 ? paidSexPrice() : 0), QStringLiteral("100% к сексу")};
    }
    return {};
}

// --- Car carousel ------------------------------------------------------------------------------

int Shops::carIndex() const { return clampIndex(m_game.session().carIndex, CarCount); }

void Shops::showCar(int index)
{
    // The index is clamped before it is stored, so a value past the ends shows the first or last
    // car.
    m_game.session().carIndex = clampIndex(index, CarCount);
    m_game.sound(Sound::Command);
    m_game.notifyChanged();
}

void Shops::activate() { showCar(0); }

void Shops::nextCar()
{
    if (nextCarShown())
        showCar(carIndex() + 1);
}

void Shops::previousCar()
{
    if (previousCarShown())
        showCar(carIndex() - 1);
}

// --- Purchases ---------------------------------------------------------------------------------

void Shops::buyBlanks()
{
    if (!m_game.state().city.blanksEnabled)
        return;
    Figures &f = m_game.figures();
    const qint64 price = blanksPrice();
    // The 1000 limit is checked before the money, so no cash is taken when the stock is full.
    if (f.blanks >= 1000) {
        m_game.platform().messageBox(
            QStringLiteral("У вас и так уже куча болванок, вам просто некуда их больше девать!"),
            mb::Exclamation, QStringLiteral("Некуда!"));
        return;
    }
    if (f.money < price) {
        m_game.cantBuyMsg();
        return;
    }
    f.money -= price;
    m_game.sound(Sound::Cash);
    // Ten blanks are added per purchase, within the Blanks range.
    moveWithin(f.blanks, 10, ranges::Blanks);
    m_game.notifyChanged();
}

void Shops::buyHours(int i)
{
    if (!m_game.state().city.hoursEnabled)
        return;
    Figures &f = m_game.figures();
    const int hours = packageHours(i);
    const qint64 price = packagePrice(i);
    // The total is kept at 99 hours or less. For example, a 20-hour package is refused at 80 hours
    // and allowed at 79, which gives 99.
    if (f.oclock >= 100 - hours) {
        m_game.platform().messageBox(QStringLiteral("Вы не можете купить больше 99 часов доступа в интернет!"),
                                     mb::Exclamation, QStringLiteral("Много"));
        return;
    }
    if (f.money < price) {
        m_game.noMoneyMsg();
        return;
    }
    m_game.sound(Sound::Cash);
    f.money -= price;
    moveWithin(f.oclock, hours, ranges::OnlineHours);
    m_game.notifyChanged();
}

void Shops::eat(int i)
{
    Figures &f = m_game.figures();
    const qint64 price = foodPrice(i);
    const int gain = foodGain(i);
    if (f.money < price) {
        m_game.noMoneyMsg();
    } else {
        m_game.sound(Sound::Niam);
        f.money -= price;
        // Satiety stops at 100: with 85 and a gain of 20, 85 is above 80, so the result is 100.
        f.eat = f.eat > 100 - gain ? 100 : f.eat + gain;
        m_game.notifyChanged();
    }
    // This runs whether or not the meal was paid for.
    trainingCheck();
}

void Shops::haveFun(int i)
{
    Figures &f = m_game.figures();
    const qint64 price = funPrice(i);
    if (f.money < price) {
        m_game.noMoneyMsg();
    } else {
        f.money -= price;
        if (i == 0 || i == 1) {
            const int gain = i == 0 ? 20 : 30;
            // The gain is capped like food: 75 plus 30 gives 100.
            f.ok = f.ok >= 100 - gain ? 100 : f.ok + gain;
            m_game.sound(Sound::Cash);
        } else {
            // Any other index uses up one installed game and fills the mood. With no games left
            // only the box is shown, and the zero price has already been taken.
            int &games = m_game.state().computer.gamesLeft;
            if (games <= 0) {
                m_game.platform().messageBox(
                    QStringLiteral("У вас не установлены игры на компе, либо они вам уже надоели!"),
                    mb::Exclamation, QStringLiteral("Надоели"));
            } else {
                m_game.sound(Sound::Cash);
                games -= 1;
                f.ok = 100;
            }
        }
        m_game.notifyChanged();
    }
    trainingCheck();
}

void Shops::buyCar()
{
    City &city = m_game.state().city;
    if (!city.carBuyable)
        return;
    Figures &f = m_game.figures();
    const int index = carIndex();
    const CarModel &car = cars()[index];
    if (f.money < car.price) {
        m_game.cantBuyMsg();
        return;
    }
    // Buying the last model closes the car shop for good.
    if (index == CarCount - 1)
        city.carBuyable = false;
    f.car = car.name;
    m_game.sound(Sound::Car);
    city.carLevel = index + 1;
    f.money -= car.price;
    // The garage starts over with the new car.
    Garage &g = city.garage;
    // The garage's full condition matches what gameOverTick prices repairs from: 200 at level 7
    // and 100 otherwise.
    g.engine = 0;
    g.enginePrice = 10000;
    g.condition = city.carLevel == 7 ? 200 : 100;
    m_game.notifyChanged();
}

void Shops::buyClothes()
{
    if (!clothesBuyable())
        return;
    City &city = m_game.state().city;
    Figures &f = m_game.figures();
    const ClothesStyle &rung = clothesLadder()[city.clothesLevel];
    if (f.money < rung.price) {
        m_game.cantBuyMsg();
        return;
    }
    m_game.sound(Sound::Cash);
    f.lookLike = rung.style;
    f.money -= rung.price;
    // Raising the level moves both the caption and the price to the next rung.
    city.clothesLevel += 1;
    m_game.notifyChanged();
}

void Shops::partnerMoney(int i)
{
    Figures &f = m_game.figures();
    // f.wife holds "-" when there is no partner, otherwise the relation as a number in text.
    if (f.wife == QLatin1String("-")) {
        m_game.platform().messageBox(QStringLiteral("У вас жены-то нет"), mb::Exclamation,
                                     QStringLiteral("Хе"));
    } else {
        const qint64 amount = partnerAmount();
        const qint64 relation = wholeVal(f.wife);
        if (i == 0) {
            if (f.money < amount) {
                m_game.noMoneyMsg();
            } else {
                f.money -= amount;
                // Giving money raises the relation by 10 and caps it at 100, so 90 or more becomes
                // 100.
                f.wife = num(relation >= 90 ? 100 : relation + 10);
            }
        } else if (relation <= 10) {
            m_game.platform().messageBox(QStringLiteral("У вас итак уже плохие отношения с женой!"),
                                         mb::Exclamation, QStringLiteral("Ну нафиг"));
        } else {
            f.money = satAdd(f.money, amount);
            f.wife = num(relation - 10);
        }
    }
    m_game.notifyChanged();
}

void Shops::sexNeed(int i)
{
    Figures &f = m_game.figures();
    // A refusal or missing money sets failed. Only a success fills sex to 100 and plays the sound.
    bool failed = false;
    auto refuse = [this, &failed](const QString &text) {
        m_game.platform().messageBox(text, mb::Exclamation, QStringLiteral("Никак"));
        failed = true;
    };
    if (i == 0) {
        int &files = m_game.state().computer.pornFilesLeft;
        if (files <= 0)
            refuse(QStringLiteral("Сначала нужно слить с диска порнуху!"));
        else
            files -= 1;
    } else if (i == 1) {
        const qint64 price = paidSexPrice();
        if (f.money < price) {
            m_game.noMoneyMsg();
            failed = true;
        } else {
            f.money -= price;
        }
    } else {
        if (f.wife == QLatin1String("-")) {
            refuse(m_game.shell().settings.playerSex ? QStringLiteral("У вас нет жены")
                                                     : QStringLiteral("У вас нет мужа"));
        } else {
            const qint64 relation = wholeVal(f.wife);
            // A relation below 10 stays as it is, and the need is still met.
            if (relation >= 10)
                f.wife = num(relation - 10);
        }
    }
    if (!failed) {
        f.sex = 100;
        m_game.sound(Sound::Command);
    }
    m_game.notifyChanged();
    trainingCheck();
}

bool Shops::buyDisc(const QString &title)
{
    QStringList &onSale = m_game.state().city.discsOnSale;
    const DiscTitle *d = disc(title);
    // An unknown title, one no longer on sale or a closed shop returns false without a message;
    // only lack of money shows one.
    if (!d || !onSale.contains(title) || !m_game.state().city.discBuyEnabled)
        return false;
    Figures &f = m_game.figures();
    if (f.money < d->price) {
        m_game.cantBuyMsg();
        return false;
    }
    f.money -= d->price;
    m_game.state().computer.ownedDiscs.append(title);
    m_game.sound(Sound::Cash);
    // The purchase moves the disc from the shop's list to the owned list, so the same title cannot
    // be bought twice.
    onSale.removeOne(title);
    m_game.notifyChanged();
    return true;
}

void Shops::back() { m_game.closeCityWindow(); }

void Shops::trainingCheck()
{
    Shell &sh = m_game.shell();
    const Figures &f = sh.figures;
    // The tutorial moves from step "4" to "5" once satiety, mood and sex are all above 50.
    // Otherwise nothing is notified.
    if (sh.tutorialTag == QLatin1String("4") && f.eat > 50 && f.ok > 50 && f.sex > 50) {
        sh.tutorialTag = QStringLiteral("5");
        m_game.notifyChanged();
    }
}

} // namespace core
