#pragma once

#include <string>
#include <vector>

namespace game {

/// Every web address that the game knows, from data/addresses.json. An empty one is not set, and
/// is never requested.
struct Addresses {
    struct DataFile {
        std::string name;
        std::string address;
    };

    std::string rateUs;
    std::string moreGames;
    std::string hotGame1;
    std::string hotGame2;
    std::string hotGame3;
    std::string missions;             ///< A missions file that may be newer than ours.
    std::vector<DataFile> dataFiles;  ///< What the updater keeps current.

    Addresses();
};

Addresses& addresses();

}  // namespace game
