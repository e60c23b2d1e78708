#include "BusyWork.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <exception>
#include <thread>

void RunBusy(QWidget* window, const QString& what, const std::function<void()>& work) {
    std::exception_ptr failure;
    std::atomic<bool> done = false;
    QEventLoop waiting;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    QProgressDialog progress(what, QString(), 0, 0, window);  // no Cancel: the work cannot stop halfway
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setValue(0);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
        if (done) waiting.quit();
    });
    poll.start(15);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

void RunBusyIfLarge(QWidget* window, size_t size, size_t threshold, const QString& what,
                    const std::function<void()>& work) {
    if (size < threshold) work();
    else RunBusy(window, what, work);
}
