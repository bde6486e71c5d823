/*
 * Supplies fonts sized in pixels and creates labels, marking those without a fixed size by a
 * dynamic property that ecritLegende reads before resizing them to a new text.
 */
#include "Controles.h"

#include <QLabel>

namespace {

constexpr const char* ProprieteTailleAuto = "ohmatonTailleAuto";

} // namespace

QFont policeFenetre()
{
    QFont police;
    police.setFamilies({ QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans") });
    police.setPixelSize(11);
    return police;
}

QFont policeTitre()
{
    QFont police;
    police.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans") });
    police.setPixelSize(16);
    police.setBold(true);
    return police;
}

QLabel* creeLabel(QWidget* parent, const char* nom, QPoint position, const QString& texte, QSize tailleFixe)
{
    auto* label = new QLabel(texte, parent);
    label->setObjectName(QLatin1String(nom));
    // Zero counts as valid: { 0, 24 } fixes the geometry, while a default QSize, (-1, -1), selects
    // automatic sizing.
    if (tailleFixe.isValid()) {
        label->setGeometry(QRect(position, tailleFixe));
    } else {
        label->setProperty(ProprieteTailleAuto, true);
        label->move(position);
        label->adjustSize();
    }
    return label;
}

void ecritLegende(QLabel* label, const QString& texte)
{
    label->setText(texte);
    // An unset property reads as false, so fixed-size labels keep their geometry.
    if (label->property(ProprieteTailleAuto).toBool())
        label->adjustSize();
}
