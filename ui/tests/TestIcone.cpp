// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Icone.h"
#include "LanceTest.h"

#include <QApplication>
#include <QFile>
#include <QStyle>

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
        QCOMPARE(iconeProgramme().availableSizes(), (QList<QSize> { { 16, 16 }, { 32, 32 } }));

        QFile projections(QStringLiteral("/proc/self/maps"));
        if (!projections.open(QIODevice::ReadOnly))
            QSKIP("this system does not list a process's mapped files");
        QVERIFY2(!projections.readAll().contains("/imageformats/"), "an image-format plugin was loaded");
    }

    // Where the desktop names no icon theme, the quit button's close glyph is the style's own, pixel for pixel at
    // each size it comes in and scaled between them, and made without an image-format plugin either.
    void leGlypheDeFermetureEstCeluiDuStyleSansGreffon()
    {
        const QString ancienTheme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("hicolor"));
        const QIcon glyphe = glypheFermer(QApplication::style());
        QIcon::setThemeName(ancienTheme);
        QVERIFY(!glyphe.isNull());

        QFile projections(QStringLiteral("/proc/self/maps"));
        if (projections.open(QIODevice::ReadOnly))
            QVERIFY2(!projections.readAll().contains("/imageformats/"), "an image-format plugin was loaded");

        const bool selonBureau = QGuiApplication::desktopSettingsAware();
        QGuiApplication::setDesktopSettingsAware(false);
        const QIcon duStyle = QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton);
        QGuiApplication::setDesktopSettingsAware(selonBureau);
        QCOMPARE(glyphe.availableSizes(), duStyle.availableSizes());
        // The large image is read on the first demand above 32 pixels: the sizes go up, then down again.
        for (const int cote : { 16, 24, 32, 33, 64, 128, 256, 20 }) {
            for (const qreal echelle : { 1.0, 2.0 }) {
                for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active }) {
                    const QPixmap attendue = duStyle.pixmap(QSize(cote, cote), echelle, mode);
                    const QPixmap obtenue = glyphe.pixmap(QSize(cote, cote), echelle, mode);
                    QCOMPARE(obtenue.devicePixelRatio(), attendue.devicePixelRatio());
                    QCOMPARE(obtenue.toImage(), attendue.toImage());
                    QCOMPARE(glyphe.actualSize(QSize(cote, cote), mode), duStyle.actualSize(QSize(cote, cote), mode));
                }
            }
        }
        QCOMPARE(glyphe.availableSizes(), duStyle.availableSizes());
    }
};

int main(int argc, char** argv)
{
    return lanceTest<TestIcone>(argc, argv);
}

#include "TestIcone.moc"
