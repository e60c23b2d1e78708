#include "ErrorDisplay.h"

#include "Dialogs.h"
#include "Errors.h"

#include <new>

std::string WithFullStop(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

bool Guarded(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const SilentAbort&) {
    } catch (const std::bad_alloc&) {
        Dialogs().ShowError("Out of memory.");
    } catch (const std::exception& error) {
        Dialogs().ShowError(WithFullStop(error.what()));
    }
    return false;
}
