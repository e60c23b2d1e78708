#pragma once

#include <QString>

#include <cstddef>
#include <functional>

class QWidget;

// Work on a large project runs on a second thread while the window goes on painting; once it has taken
// half a second a progress dialog says what is being done. Input to the window waits until the work is
// over, so nothing can change the project underneath it. An error the work raises passes on to the
// caller. Work on a project of fewer than `threshold` units simply runs.
void RunBusy(QWidget* window, const QString& what, const std::function<void()>& work);
void RunBusyIfLarge(QWidget* window, size_t size, size_t threshold, const QString& what,
                    const std::function<void()>& work);

// Sizes from which the window's work is done that way: tasks, and bytes of a project file.
inline constexpr size_t kBusyTasks = 50000;
inline constexpr size_t kBusyFileBytes = 4u << 20;
