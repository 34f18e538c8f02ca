/*
 * Turns a stat and its change into two neighbouring bar parts and draws them in an equipment row.
 * SetValue decides whether the change is a gain, a loss or neither, picks the matching geometry
 * function and sets the texts. Those functions keep no state and return BarParts measured from
 * their own origin; Draw then moves the result to an origin shared by the bars. The maximum passed
 * to them must not be zero, which SetValue ensures for its own calls.
 */
#include "game/progression/ui/PropertyRows.h"

#include "game/core/util/Collections.h"

namespace game {

REGISTER_CLASS(EquipmentPro);

namespace {

constexpr float kJoinedLength = 400;
constexpr float kGainLength = 500;
constexpr float kLossLength = 360;
constexpr float kBuyingLength = 360;
/// Where each bar begins, from its middle.
constexpr float kJoinedOrigin = -126;
constexpr float kGainOrigin = -240;
constexpr float kLossOrigin = -126.8f;
constexpr float kBuyingOrigin = -126.8f;
/// A change is never drawn thinner than this, and the seam between the parts takes this much.
constexpr float kThinnestChange = 10;
constexpr float kSeam = 3;
constexpr float kEffectSeconds = 1.2f;

/// The seam comes off the current part, unless that is too short.
void TakeSeam(float& current, float& change) {
    // A current part of 100 becomes 97. With a current part of 2 and a change of 10, the change
    // becomes 7 instead. A change of 6 or less beside so short a part is left whole, so neither
    // part is reduced to nothing.
    if (Util::Greater(current, kSeam)) {
        current -= kSeam;
    } else if (change > 2 * kSeam) {
        change -= kSeam;
    }
}

BarParts Bar(float length, float origin, float minPercent, float smallValue, float bigValue, float maxValue) {
    BarParts parts;
    // The value fills what the minimum share leaves free. With a share of 0.1, a value of 50 of
    // 100 and a length of 400 this gives (10 + 45) / 100 * 400 = 220; a value of 0 gives 40 and
    // the maximum gives 400.
    parts.current = (minPercent * maxValue + (1 - minPercent) * smallValue) / maxValue * length;
    parts.change = (bigValue - smallValue) / maxValue * length;
    // A change of zero stays zero, so an unchanged stat shows no second part.
    if (parts.change > 0 && parts.change < kThinnestChange) parts.change = kThinnestChange;
    // Must precede the clamp below, after which the current part could no longer exceed the
    // length.
    if (parts.current > length) parts.change = 0;
    parts.current = std::min(parts.current, length);
    TakeSeam(parts.current, parts.change);
    // Uses the width after the seam was taken: 220 became 217, and adding 3 puts the change back
    // at 220 from the bar's start, which is 94 from the middle for an origin of -126.
    parts.changeX = parts.current + origin + kSeam;
    return parts;
}

}  // namespace

BarParts JoinedBar(float minPercent, float smallValue, float bigValue, float maxValue) {
    return Bar(kJoinedLength, kJoinedOrigin, minPercent, smallValue, bigValue, maxValue);
}

BarParts GainBar(float minPercent, float smallValue, float bigValue, float maxValue) {
    return Bar(kGainLength, kGainOrigin, minPercent, smallValue, bigValue, maxValue);
}

BarParts BuyingBar(float minPercent, float smallValue, float bigValue, float maxValue) {
    return Bar(kBuyingLength, kBuyingOrigin, minPercent, smallValue, bigValue, maxValue);
}

BarParts LossBar(float smallValue, float bigValue, float maxValue) {
    BarParts parts;
    // Unlike Bar, it keeps no minimum share, so a value of 0 gives a current part of 0.
    parts.current = smallValue / maxValue * kLossLength;
    parts.change = (bigValue - smallValue) / maxValue * kLossLength;
    if (parts.change > 0 && parts.change < kThinnestChange) parts.change = kThinnestChange;
    TakeSeam(parts.current, parts.change);
    parts.changeX = parts.current + kLossOrigin + kSeam;
    return parts;
}

void EquipmentPro::Describe(Fields& fields) {
    FIELDS(FormatStr, UpFormatStr, RevertShow, minPercent, ValueText, UpValueText, DownValueText, UpObj, DownObj,
           UpEffect, CurrentRect, AfterRect, DownRect);
}

void EquipmentPro::SetValue(float current, float upValue, float maxValue, bool showCurrent) {
    const float after = current + upValue;
    // Each branch below draws just two of the three, so the third would otherwise keep its width
    // from the last call.
    for (const auto& rect : {CurrentRect, AfterRect, DownRect}) rect->SetWidth(0);
    // Without a usable maximum the larger value fills the bar. The 1 keeps the divisor positive
    // when both values are zero or less.
    if (maxValue <= 0) maxValue = std::max({current, after, 1.0f});
    const bool better = RevertShow ? after < current : after > current;
    const bool worse = RevertShow ? after > current : after < current;
    if (better) {
        // With RevertShow a gain is a fall, so the values are put in order first: from 10 to 8,
        // the bar gets 8 and a change of 2.
        setProgressUp(CurrentRect, AfterRect, std::min(current, after), std::max(current, after), maxValue);
        ShowUp(after - current);
        HideDown();
    } else if (worse || RevertShow) {
        setProgressDown(CurrentRect, DownRect, std::min(current, after), std::max(current, after), maxValue);
        HideUp();
        if (worse) {
            ShowDown(after - current);
        } else {
            HideDown();
        }
    } else {
        // Reached only when both values are equal, so the second part has no width.
        setProgress(CurrentRect, DownRect, after, current, maxValue);
        HideUp();
        HideDown();
    }
    ValueText->SetText(Tr(FormatStr, showCurrent ? current : after));
}

void EquipmentPro::setProgress(const Weak<Widget>& small, const Weak<Widget>& big, float smallValue, float bigValue,
                               float maxValue) {
    Draw(JoinedBar(minPercent, smallValue, bigValue, maxValue), small, big, kJoinedOrigin);
}

void EquipmentPro::setProgressUp(const Weak<Widget>& small, const Weak<Widget>& big, float smallValue, float bigValue,
                                 float maxValue) {
    Draw(GainBar(minPercent, smallValue, bigValue, maxValue), small, big, kGainOrigin);
}

void EquipmentPro::setProgressDown(const Weak<Widget>& base, const Weak<Widget>& down, float smallValue, float bigValue,
                                   float maxValue) {
    Draw(LossBar(smallValue, bigValue, maxValue), base, down, kLossOrigin);
}

void EquipmentPro::Draw(const BarParts& parts, const Weak<Widget>& current, const Weak<Widget>& change, float origin) {
    // The three bars begin at different places; on screen they all begin where the longest does.
    current->SetAnchoredX(kGainOrigin);
    current->SetWidth(parts.current);
    // Taking the origin off leaves the distance from the bar's own start. For a joined bar with
    // changeX 94 that is 220, which puts the change at -20.
    change->SetAnchoredX(kGainOrigin + parts.changeX - origin);
    change->SetWidth(parts.change);
}

void EquipmentPro::ShowUp(float value) {
    SetShown(UpObj, true);
    // A negative number brings its own minus, as a gain does under RevertShow.
    UpValueText->SetText((value > 0 ? "+" : "") + Format(UpFormatStr, value));
}

void EquipmentPro::ShowDown(float value) {
    SetShown(DownObj, true);
    DownValueText->SetText((value > 0 ? "+" : "") + Format(UpFormatStr, value));
}

void EquipmentPro::showUPEffect() {
    SetShown(UpEffect, false);
    SetShown(UpEffect, true);
    // Otherwise the timer of an earlier call would hide the new burst too soon: after a second
    // call at 1.0 seconds, only 0.2 would remain.
    effectTimer.Kill();
    effectTimer =
        Tween::Interval(this, kEffectSeconds).SetUnscaled().OnComplete({this, [this] { SetShown(UpEffect, false); }});
}

}  // namespace game
