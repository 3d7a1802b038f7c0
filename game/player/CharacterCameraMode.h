#pragma once
// The hero's movement mode. Only Adventure and Crawller are set by the game; Standard can
// only come from a scene and walks like Adventure, except that the animator update leaves
// "Yaw" alone.
enum class CharacterCameraMode { Adventure = 0, Standard = 1, Crawller = 2 };
