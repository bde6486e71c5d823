// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Icone.h"
#include "LanceTest.h"

#include <QFile>

class TestIcone : public QObject
{
    Q_OBJECT

private slots:
    // The program's icons are read without loading a single image-format plugin: Qt's image reader, left to find
    // a PNG's format itself, loads every plugin installed to ask it first.
    void seLitSansGreffonDeFormatDImage()
    {
        const QPixmap petite = imageIcone(16);
        const QPixmap grande = imageIcone(32);
        QCOMPARE(petite.size(), QSize(16, 16));
        QCOMPARE(grande.size(), QSize(32, 32));
        QVERIFY(!petite.toImage().allGray()); // the drawing itself, not an empty image
        QCOMPARE(iconeProgramme().availableSizes(), (QList<QSize>{ { 16, 16 }, { 32, 32 } }));

        QFile projections(QStringLiteral("/proc/self/maps"));
        if (!projections.open(QIODevice::ReadOnly))
            QSKIP("this system does not list a process's mapped files");
        QVERIFY2(!projections.readAll().contains("/imageformats/"), "an image-format plugin was loaded");
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestIcone>(argc, argv);
}

#include "TestIcone.moc"
