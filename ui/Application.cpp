/*
 * Stops exceptions thrown while an event is delivered from reaching Qt's event loop: notify
 * catches them, hands their text to ShowErreur and reports the event as unhandled.
 */
#include "Application.h"

#include "BoiteMessage.h"
#include "ClignotementCurseur.h"

#include <exception>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Ohmaton"));
    setApplicationVersion(QStringLiteral("1.1"));
    new ClignotementCurseur(this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& erreur) {
        ShowErreur(texteErreur(QString::fromLocal8Bit(erreur.what())));
    } catch (...) {
        ShowErreur(texteErreur(QStringLiteral("Erreur inconnue")));
    }
    return false;
}

QString Application::texteErreur(const QString& message)
{
    // Compared by character code: "abc" becomes "abc.", while a final '.', '!' or ')' is not above
    // '.' and stays.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
