#pragma once

#include <filesystem>

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"

/// A copy of the game's data, in which the first level is won with a few shots.
class ShortCampaign {
public:
    ShortCampaign() {
        std::filesystem::copy(engine::DataFolder().root(), folder(),
                              std::filesystem::copy_options::recursive);
        setFirstLevel(R"({"place": "test_yard", "rig": 0, "locations": [{
            "name": "Range", "start": {"at": [0, 0]}, "soldiers": [{"spawns": [
                {"unit": "rifleman", "does": "idle", "at": [0, 6], "damage": 0}]}]}]})");
    }

    const std::string& folder() const { return folder_.path(); }
    void setFirstLevel(std::string_view text) const {
        engine::writeFile(folder() + "/levels/1-1.json", text);
    }

private:
    engine::TemporaryFolder folder_;
};
