#include "testmain.h"
#include "writing/password/passwordgenerator.h"
#include "writing/password/securerandom.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QVector>
#include <cmath>
#include <openssl/rand.h>

namespace {

// Pearson's chi-square statistic of observed counts against a uniform spread.
double chiSquare(const QVector<qint64> &counts)
{
    qint64 total = 0;
    for (qint64 c : counts)
        total += c;
    const double expected = double(total) / counts.size();
    double sum = 0;
    for (qint64 c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

// Generous: the mean plus ten standard deviations of the chi-square
// distribution (df + 10 * sqrt(2 df)). A fair draw exceeds it with a chance far
// below one in a billion; a modulo-biased draw on these pools lands well above.
double acceptanceLimit(int categories)
{
    const double df = categories - 1;
    return df + 10.0 * std::sqrt(2.0 * df);
}

// What the rejection step prevents: a byte taken modulo the pool size.
std::optional<int> moduloBiasedIndex(int count)
{
    unsigned char byte = 0;
    if (RAND_bytes(&byte, 1) != 1)
        return std::nullopt;
    return byte % count;
}

using IndexDraw = std::function<std::optional<int>(int)>;

// For every position of a password of `length` characters, the chi-square of
// `draws` characters drawn at that position. The worst position is returned.
double worstPositionChiSquare(int poolSize, int length, int draws, const IndexDraw &draw)
{
    double worst = 0;
    for (int position = 0; position < length; ++position) {
        QVector<qint64> counts(poolSize, 0);
        for (int i = 0; i < draws; ++i) {
            const std::optional<int> index = draw(poolSize);
            if (!index)
                return INFINITY;
            ++counts[*index];
        }
        worst = std::max(worst, chiSquare(counts));
    }
    return worst;
}

}

class TestPassword : public QObject
{
    Q_OBJECT

private slots:
    // Every switch combination and every length: the right length, only
    // characters of the sets switched on, and letters back when all are off.
    void rulesForEveryCombination_data()
    {
        QTest::addColumn<bool>("letters");
        QTest::addColumn<bool>("digits");
        QTest::addColumn<bool>("special");
        for (int mask = 0; mask < 8; ++mask) {
            for (int length = 8; length <= 16; length += 2) {
                QTest::addRow("sets %d length %d", mask, length) << bool(mask & 1) << bool(mask & 2) << bool(mask & 4);
            }
        }
    }
    void rulesForEveryCombination()
    {
        QFETCH(bool, letters);
        QFETCH(bool, digits);
        QFETCH(bool, special);
        const int length = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), -1).toInt();

        PasswordGenerator generator;
        generator.setSelectedLength(length);
        // Switched on first, then off, as a user does it from the screen.
        generator.setAddSpecialCharacters(special);
        generator.setAddLetters(letters);
        generator.setAddNumbers(digits);
        generator.setAddLetters(letters);
        const bool allOff = !letters && !digits && !special;
        QCOMPARE(generator.addLetters(), letters || allOff);
        QCOMPARE(generator.addNumbers(), digits);
        QCOMPARE(generator.addSpecialCharacters(), special);

        QString allowed;
        if (generator.addLetters())
            allowed += PasswordGenerator::Letters;
        if (digits)
            allowed += PasswordGenerator::Digits;
        if (special)
            allowed += PasswordGenerator::SpecialCharacters;
        QCOMPARE(generator.pool(), allowed);

        for (int round = 0; round < 50; ++round) {
            generator.generatePassword();
            const QString password = generator.password();
            QCOMPARE(password.size(), length);
            for (QChar c : password)
                QVERIFY2(allowed.contains(c), qPrintable(password));
        }
    }

    void setsAndDefaults()
    {
        QCOMPARE(PasswordGenerator::Letters.size(), 52);
        QCOMPARE(PasswordGenerator::Digits.size(), 10);
        QCOMPARE(PasswordGenerator::SpecialCharacters.size(), 26);

        PasswordGenerator generator;
        QVERIFY(generator.addLetters());
        QVERIFY(generator.addNumbers());
        QVERIFY(!generator.addSpecialCharacters());
        QCOMPARE(generator.selectedLength(), 8);
        generator.appear();
        QCOMPARE(generator.password().size(), 8);

        // Only letters on: switching letters off leaves them on.
        generator.setAddNumbers(false);
        generator.setAddLetters(false);
        QVERIFY(generator.addLetters());
        // Only digits on: switching them off turns letters on.
        generator.setAddSpecialCharacters(false);
        generator.setAddNumbers(true);
        generator.setAddLetters(false);
        generator.setAddNumbers(false);
        QVERIFY(generator.addLetters());
        for (QChar c : generator.password())
            QVERIFY(c.isLetter());

        // Every setting change makes a new password.
        QSignalSpy made(&generator, &PasswordGenerator::passwordChanged);
        generator.setSelectedLength(12);
        generator.setAddSpecialCharacters(true);
        QCOMPARE(made.count(), 2);
        QCOMPARE(generator.password().size(), 12);
    }

    void lengthsStayEvenInRange_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::newRow("below") << 2 << 8;
        QTest::newRow("odd") << 11 << 10;
        QTest::newRow("above") << 40 << 16;
        QTest::newRow("negative") << -4 << 8;
        QTest::newRow("even") << 14 << 14;
    }
    void lengthsStayEvenInRange()
    {
        QFETCH(int, asked);
        QFETCH(int, kept);
        PasswordGenerator generator;
        generator.setSelectedLength(asked);
        QCOMPARE(generator.selectedLength(), kept);
    }

    void sliderPositions_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("value");
        QTest::newRow("far left") << 0.0 << 8;
        QTest::newRow("far right") << 1.0 << 16;
        QTest::newRow("beyond right") << 1.7 << 16;
        QTest::newRow("beyond left") << -0.3 << 8;
        QTest::newRow("0.2 gives 9.6, then 9, then 8") << 0.2 << 8;
        QTest::newRow("10 exactly") << 0.25 << 10;
        QTest::newRow("just below 12") << 0.49 << 10;
        QTest::newRow("12") << 0.5 << 12;
        QTest::newRow("not a number") << double(NAN) << 8;
    }
    void sliderPositions()
    {
        QFETCH(double, fraction);
        QFETCH(int, value);
        QCOMPARE(PasswordGenerator::evenValueAt(fraction), value);
    }

    void rejectionSampling()
    {
        // A source that first offers bytes in the biased tail: they are drawn again.
        QList<unsigned char> bytes = {255, 250, 248, 7};
        const securerandom::ByteSource scripted = [&bytes](std::span<unsigned char> out) {
            if (bytes.isEmpty())
                return false;
            out[0] = bytes.takeFirst();
            return true;
        };
        // 88 characters: bytes from 256 - 256 % 88 = 176 up are rejected.
        QCOMPARE(securerandom::uniformIndex(88, scripted), std::optional<int>(7));
        QVERIFY(bytes.isEmpty());
        // A failing source gives nothing rather than a guess.
        QCOMPARE(securerandom::uniformIndex(88, scripted), std::nullopt);
        QCOMPARE(securerandom::uniformIndex(0), std::nullopt);
        QCOMPARE(securerandom::uniformIndex(1), std::optional<int>(0));
    }

    // 100,000 draws per character position for the pools a user can choose;
    // the generator passes, a modulo-biased draw fails the same limit.
    void uniformPerPosition_data()
    {
        QTest::addColumn<int>("poolSize");
        QTest::addColumn<bool>("biasShows");
        QTest::newRow("all three sets (88)") << 88 << true;
        QTest::newRow("letters and digits (62)") << 62 << true;
        QTest::newRow("letters (52)") << 52 << true;
        QTest::newRow("special (26)") << 26 << true;
        QTest::newRow("digits (10)") << 10 << false; // 256 % 10 is too small a bias to show
    }
    void uniformPerPosition()
    {
        QFETCH(int, poolSize);
        QFETCH(bool, biasShows);
        constexpr int Draws = 100000;
        const double limit = acceptanceLimit(poolSize);

        // The generator itself, position by position, as it fills a 16-character password.
        PasswordGenerator generator;
        generator.setSelectedLength(16);
        generator.setAddLetters(poolSize != 10 && poolSize != 26);
        generator.setAddNumbers(poolSize == 88 || poolSize == 62 || poolSize == 10);
        generator.setAddSpecialCharacters(poolSize == 88 || poolSize == 26);
        if (poolSize == 10 || poolSize == 26)
            generator.setAddLetters(false);
        const QString pool = generator.pool();
        QCOMPARE(pool.size(), poolSize);
        QVector<QVector<qint64>> counts(16, QVector<qint64>(poolSize, 0));
        for (int i = 0; i < Draws; ++i) {
            generator.generatePassword();
            const QString password = generator.password();
            QCOMPARE(password.size(), 16);
            for (int p = 0; p < 16; ++p)
                ++counts[p][pool.indexOf(password.at(p))];
        }
        for (int p = 0; p < 16; ++p) {
            const double chi = chiSquare(counts[p]);
            QVERIFY2(chi < limit,
                     qPrintable(QStringLiteral("position %1: chi-square %2, limit %3").arg(p).arg(chi).arg(limit)));
        }

        if (biasShows) {
            // Four times the draws: at the generator's count the smallest
            // bias shown (26 characters) still passes now and then by chance.
            const double biased = worstPositionChiSquare(poolSize, 1, 4 * Draws, moduloBiasedIndex);
            QVERIFY2(biased > limit,
                     qPrintable(QStringLiteral("biased chi-square %1, limit %2").arg(biased).arg(limit)));
        }
    }

    void copyAcknowledgement()
    {
        PasswordGenerator generator;
        generator.appear();
        generator.copyPassword();
        QCOMPARE(QGuiApplication::clipboard()->text(), generator.password());
        QVERIFY(generator.isPresentingCopyToast());
        QTest::qWait(1000);
        generator.copyPassword(); // the first copy's reset still ends it at 1.5 s
        QTRY_VERIFY_WITH_TIMEOUT(!generator.isPresentingCopyToast(), 800);
    }
};

PLOQ_TEST_MAIN(TestPassword)
#include "tst_password.moc"
