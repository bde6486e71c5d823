// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2002-2026 The Ohmaton team

#include "Icone.h"

#include "Contraste.h"

#include <QGuiApplication>
#include <QIconEngine>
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
QImage imageGlypheCommun(int cote)
{
    QImageReader lecteur(
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-close-%1.png").arg(cote), "png");
    lecteur.setAutoDetectImageFormat(false);
    QImage image = lecteur.read();
    return image.size() == QSize(cote, cote) ? image : QImage();
}

// The 128-pixel image is three quarters of the glyph's decoding (1.1 M instructions), and only a button drawn at
// more than 32 device pixels asks for it: it is read the first time a size above 32 is asked. Everything else goes
// to an icon of Qt's own, so modes, sizes and scaling are Qt's, as with the style's glyph.
class GlypheCommun : public QIconEngine
{
public:
    explicit GlypheCommun(QIcon icone)
        : m_icone(std::move(icone))
    {
    }

    // Sizes here are in device pixels, as an engine gets them: the inner icon is asked at a ratio of 1, or it would
    // scale them by the screen's ratio a second time. Its engine gives a pixmap of the size it reports.
    QSize actualSize(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override
    {
        return pixmap(taille, mode, etat).size();
    }
    QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State etat) override
    {
        completePour(taille);
        return m_icone.pixmap(taille, 1.0, mode, etat);
    }
    void paint(QPainter* peintre, const QRect& rect, QIcon::Mode mode, QIcon::State etat) override
    {
        const qreal echelle = peintre->device() ? peintre->device()->devicePixelRatio() : 1.0;
        completePour((QSizeF(rect.size()) * echelle).toSize());
        m_icone.paint(peintre, rect, Qt::AlignCenter, mode, etat);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State etat) override
    {
        QList<QSize> tailles = m_icone.availableSizes(mode, etat);
        if (!m_complete && mode == QIcon::Normal && etat == QIcon::Off)
            tailles << QSize(128, 128);
        return tailles;
    }
    QIconEngine* clone() const override { return new GlypheCommun(*this); }
    QString key() const override { return QStringLiteral("ohmaton-glyphe-commun"); }

    // The two small images now, the large one when asked for; a null icon when one is missing.
    static QIcon cree()
    {
        QIcon petites;
        for (const int cote : { 16, 32 }) {
            const QImage image = imageGlypheCommun(cote);
            if (image.isNull())
                return {};
            petites.addPixmap(QPixmap::fromImage(image));
        }
        return QIcon(new GlypheCommun(petites));
    }

private:
    void completePour(const QSize& taille)
    {
        if (m_complete || (taille.width() <= 32 && taille.height() <= 32))
            return;
        m_complete = true;
        const QImage grande = imageGlypheCommun(128);
        if (!grande.isNull())
            m_icone.addPixmap(QPixmap::fromImage(grande));
    }

    QIcon m_icone;
    bool m_complete = false;
};

QIcon glypheCommun(const QStyle* style)
{
    const auto* mandataire = qobject_cast<const QProxyStyle*>(style);
    const QStyle* base = mandataire ? mandataire->baseStyle() : style;
    if (!base || base->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return {};
    return GlypheCommun::cree();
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
