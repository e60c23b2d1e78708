#include "BusyWork.h"

#include <QEventLoop>
#include <QProgressDialog>

#include <exception>
#include <thread>

void RunBusy(QWidget* window, const QString& what, const std::function<void()>& work) {
    std::exception_ptr failure;
    QEventLoop waiting;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Ends the wait as soon as the loop takes it, whether or not the loop has started yet.
        QMetaObject::invokeMethod(&waiting, [&waiting] { waiting.quit(); }, Qt::QueuedConnection);
    });
    QProgressDialog progress(what, QString(), 0, 0, window);  // no Cancel: the work cannot stop halfway
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setValue(0);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

void RunBusyIfLarge(QWidget* window, size_t size, size_t threshold, const QString& what,
                    const std::function<void()>& work) {
    if (size < threshold) work();
    else RunBusy(window, what, work);
}
