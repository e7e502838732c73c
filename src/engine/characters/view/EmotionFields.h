/*
 * Ties emotions to the template fields that hold their pictures, for the ReadData loops of
 * CustomAppearanceController and EmotionController. For an emotion left out of the table, the
 * first throws when asked for it and the second shows neutral.
 */
#pragma once

#include "engine/characters/model/EmotionType.h"

namespace Taleon {

struct EmotionField {
    ViewEmotionType Emotion;
    const char* Name;
};

/// What templates call the picture of each emotion.
inline constexpr EmotionField EMOTION_FIELDS[] = {
    {ViewEmotionType::NEUTRAL, "Neutral"},   {ViewEmotionType::ANGRY, "Angry"},
    {ViewEmotionType::CONTEMPT, "Contempt"}, {ViewEmotionType::DISGUST, "Disgust"},
    {ViewEmotionType::FEAR, "Fear"},         {ViewEmotionType::HAPPY, "Happy"},
    {ViewEmotionType::SORROW, "Sorrow"},     {ViewEmotionType::SURPRISE, "Surprise"},
    {ViewEmotionType::CONFUSE, "Confuse"},   {ViewEmotionType::CUSTOM1, "Custom1"},
    {ViewEmotionType::CUSTOM2, "Custom2"},   {ViewEmotionType::CUSTOM3, "Custom3"},
    {ViewEmotionType::CUSTOM4, "Custom4"},
};

} // namespace Taleon
