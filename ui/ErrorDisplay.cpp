/*
 * Runs a handler and turns whatever it throws into an error box, or into nothing for a silent
 * abort.
 */
#include "ErrorDisplay.h"

#include "Dialogs.h"
#include "Errors.h"
#include "MessageText.h"

#include <new>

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
