#include "UnitLangue.h"

namespace ohmaton {

const std::string& MessagesLangue::texte(Message message) const
{
    static const std::string aucun;
    switch (message) {
    case Message::ErreurVal:
        return msgErreurVal;
    case Message::Minimum:
        return msgMinimum;
    case Message::Maximum:
        return msgMaximum;
    case Message::Aucun:
        break;
    }
    return aucun;
}

} // namespace ohmaton
