// Window tests run on the test clock: the windows' timers fire only when a test moves it
// on (`ui::GameTimer::advance`), so no outcome depends on the machine's speed.
#include "ui/gametimer.h"

#include <QtGlobal>

static void useTestClock() { ui::GameTimer::useTestClock(); }
Q_CONSTRUCTOR_FUNCTION(useTestClock)
