#pragma once

namespace game {

/// A look control whose speed follows the player's setting.
class SensitivityFollower {
public:
    /// Reads the stored sensitivity again.
    virtual void setSettingsSensitivity() = 0;

protected:
    ~SensitivityFollower() = default;
};

/// `factor`, kept within the range that the slider covers.
float limitedSensitivity(float factor);

/// The stored sensitivity as a slider from 0 to 1 shows it, and back.
float sensitivityOnSlider();
void storeSensitivityFromSlider(float value);
/// Tells every `SensitivityFollower` of the scene, active or not.
void applyStoredSensitivity();

}  // namespace game
