#pragma once

namespace drive {

class Driver;

/// Does the one thing that the running tutorial asks for now, as a newcomer would; false when it asks nothing yet.
bool FollowGuideStep(Driver& driver);

}  // namespace drive
