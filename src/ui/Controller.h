#pragma once

// Everything that a screen, dialog or panel controller usually needs; see docs/ui.md.

#include "core/l10n/IL10nService.h"
#include "core/scene/AdvancedAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Graphics.h"
#include "ui/UIService.h"
#include "ui/binding/Describer.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/Fogs.h"
#include "ui/screens/ScreenManager.h"
#include "ui/screens/ScreenStructureManager.h"
#include "ui/text/UILabel.h"
