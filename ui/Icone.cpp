// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Icone.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>
#include <QStyle>

QPixmap imageIcone(int cote)
{
    const QString chemin
        = cote <= 16 ? QStringLiteral(":/icones/ohmaton-16.png") : QStringLiteral(":/icones/ohmaton-32.png");
    QPixmap image;
    if (QPixmapCache::find(chemin, &image))
        return image;
    // Our own PNGs are read as PNG outright. Left to find the format itself, Qt's image reader loads every
    // image-format plugin installed, to ask each whether it reads PNG, before it uses its built-in reader anyway.
    QImageReader lecteur(chemin, "png");
    lecteur.setAutoDetectImageFormat(false);
    image = QPixmap::fromImage(lecteur.read());
    QPixmapCache::insert(chemin, image);
    return image;
}

QIcon iconeProgramme()
{
    QIcon icone;
    icone.addPixmap(imageIcone(16));
    icone.addPixmap(imageIcone(32));
    return icone;
}

QIcon glypheFermer(const QStyle* style)
{
    // The style looks "window-close" up in the icon theme first, and the first look-up in a theme reads the
    // theme's whole index: hicolor's has some 1 300 keys, which took a quarter of the program's start-up. Qt
    // names hicolor when the desktop names no theme of its own, and hicolor holds applications' icons, not stock
    // glyphs: there the look-up ends on the style's built-in glyph, so that glyph is asked for directly, by
    // telling the style for this one call not to consult the desktop.
    if (QIcon::themeName() != QLatin1String("hicolor"))
        return style->standardIcon(QStyle::SP_DialogCloseButton);
    const bool selonBureau = QGuiApplication::desktopSettingsAware();
    QGuiApplication::setDesktopSettingsAware(false);
    QIcon glyphe = style->standardIcon(QStyle::SP_DialogCloseButton);
    QGuiApplication::setDesktopSettingsAware(selonBureau);
    return glyphe;
}
