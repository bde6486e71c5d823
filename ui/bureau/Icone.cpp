// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Icone.h"

#include "Contraste.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QProxyStyle>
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

namespace {

// Fusion's close glyph, when the desktop is not consulted, is Qt's common one: three PNGs in Qt's resources, which
// the style reads by file name, so that Qt's image reader first loads every image-format plugin installed to ask
// each whether it reads PNG (3.6 M instructions at start-up, a twentieth of it). The same files read as PNG outright
// give the same images. Another style, or a Qt without these files, gets the style's own glyph.
QIcon glypheCommun(const QStyle* style)
{
    const auto* mandataire = qobject_cast<const QProxyStyle*>(style);
    const QStyle* base = mandataire ? mandataire->baseStyle() : style;
    if (!base || base->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return {};
    QIcon glyphe;
    for (const int cote : { 16, 32, 128 }) {
        QImageReader lecteur(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-close-%1.png").arg(cote), "png");
        lecteur.setAutoDetectImageFormat(false);
        const QImage image = lecteur.read();
        if (image.size() != QSize(cote, cote))
            return {};
        glyphe.addPixmap(QPixmap::fromImage(image));
    }
    return glyphe;
}

} // namespace

QIcon glypheFermer(const QStyle* style)
{
    // The style looks "window-close" up in the icon theme first, and the first look-up in a theme reads the
    // theme's whole index: hicolor's has some 1 300 keys, which took a quarter of the program's start-up. Qt
    // names hicolor when the desktop names no theme of its own, and hicolor holds applications' icons, not stock
    // glyphs: there the look-up ends on the style's built-in glyph, so that glyph is asked for directly, by
    // telling the style for this one call not to consult the desktop.
    if (QIcon::themeName() != QLatin1String("hicolor"))
        return style->standardIcon(QStyle::SP_DialogCloseButton);
    QIcon glyphe = glypheCommun(style);
    if (!glyphe.isNull())
        return glyphe;
    const bool selonBureau = QGuiApplication::desktopSettingsAware();
    QGuiApplication::setDesktopSettingsAware(false);
    glyphe = style->standardIcon(QStyle::SP_DialogCloseButton);
    QGuiApplication::setDesktopSettingsAware(selonBureau);
    return glyphe;
}

QColor couleurDuTrait(const QImage& image)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            r += c.redF();
            g += c.greenF();
            b += c.blueF();
            ++n;
        }
    if (n == 0)
        return {};
    return QColor::fromRgbF(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n));
}

QIcon glypheLisible(const QIcon& glyphe, const QPalette& palette)
{
    const QColor fond = palette.color(QPalette::Button);
    if (!estSombre(fond))
        return glyphe;
    const QColor trait = couleurDuTrait(glyphe.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32));
    if (!trait.isValid() || rapportContraste(trait, fond) >= ContrasteMinimal)
        return glyphe;
    const QColor couleur = couleurLisible(palette.color(QPalette::ButtonText), fond);
    QIcon lisible;
    for (const int cote : { 16, 32 }) {
        QPixmap image = glyphe.pixmap(cote);
        QPainter peintre(&image);
        peintre.setCompositionMode(QPainter::CompositionMode_SourceIn); // the colour where the glyph is opaque
        peintre.fillRect(image.rect(), couleur);
        peintre.end();
        lisible.addPixmap(image);
    }
    return lisible;
}
