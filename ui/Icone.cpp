#include "Icone.h"

QPixmap imageIcone(int cote)
{
    return QPixmap(cote <= 16 ? QStringLiteral(":/icones/ohmaton-16.png") : QStringLiteral(":/icones/ohmaton-32.png"));
}

QIcon iconeProgramme()
{
    QIcon icone;
    icone.addPixmap(imageIcone(16));
    icone.addPixmap(imageIcone(32));
    return icone;
}
