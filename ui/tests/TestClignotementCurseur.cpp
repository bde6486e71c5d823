// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "ClignotementCurseur.h"
#include "FixtureFenetre.h"
#include "LanceTest.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>

class TestClignotementCurseur : public QObject
{
    Q_OBJECT

private slots:
    // The caret of the search field stands still until the user acts, blinks while they work, and stands still
    // again a few seconds after their last key or click: an idle window runs no timer.
    void leCurseurClignoteQuandOnTravaillePuisSArrete()
    {
        const auto periode = [] { return QGuiApplication::styleHints()->cursorFlashTime(); };
        FixtureFenetre f;
        QVERIFY(f.montre());
        auto* champ = f.controle<QLineEdit>("Edit1");
        QTRY_VERIFY(champ->hasFocus());
        QCOMPARE(periode(), 0);

        QTest::keyClick(champ, Qt::Key_4);
        QVERIFY(periode() > 0);
        QTest::qWait(ClignotementCurseur::DelaiArret / 2);
        QTest::keyClick(champ, Qt::Key_7); // each key gives the caret its whole delay again
        QTest::qWait(ClignotementCurseur::DelaiArret * 3 / 4);
        QVERIFY(periode() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(periode(), 0, ClignotementCurseur::DelaiArret);

        QTest::mouseClick(champ, Qt::LeftButton);
        QVERIFY(periode() > 0);
        QCOMPARE(champ->text(), QString("47"));
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestClignotementCurseur>(argc, argv);
}

#include "TestClignotementCurseur.moc"
