#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/download.h"
#include "engine/scene/component.h"

namespace game {

/// The download addresses, by key.
class URLManager {
public:
    URLManager() = delete;

    static constexpr char GameMetaParam[] = "GameMeta";

    static std::map<std::string, std::string> urlDictionary();
};

/// Fetches one text when it starts, unless it has no address.
class FileDownloader : public engine::Component {
public:
    std::string URL = URLManager::urlDictionary()[URLManager::GameMetaParam];
    std::optional<engine::Download> myWWW;
    std::string Info;      ///< The text.
    bool dwnlded = false;  ///< Set once `Info` is filled; never for a request that failed.

    void onStart() override;
    void onStep() override;
};

}  // namespace game
