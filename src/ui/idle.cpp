#include "ui/idle.h"

#include <QPixmapCache>
#include <QThreadPool>

namespace ui {

void SleepWhenIdle() {
  // Whatever the style put into this cache would keep a timer running.
  QPixmapCache::setCacheLimit(0);
  // Qt scales pictures on these threads, which would otherwise wake up later only to retire.
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
}

}  // namespace ui
