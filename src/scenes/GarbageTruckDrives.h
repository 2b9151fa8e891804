#pragma once

namespace longshot {

// The garbage-truck scene's drives, as its cast reaches them: the man's
// round and the truck's own clip send the truck and the man off when they
// end. Does nothing when no garbage-truck scene is staged or the mission is
// over.
class GarbageTruckDrives {
public:
    static void truckDriveFinish();
};

}  // namespace longshot
