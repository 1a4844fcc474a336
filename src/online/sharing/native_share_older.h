#pragma once

#include <string>

/// Hands pictures and texts to the device's share sheet.
namespace zentiq::NativeShareOlder {

/// The text goes out with the game's web page on a line of its own.
void imageShare(const std::string& shareText, const std::string& imagePath);
void textShare(const std::string& shareText, const std::string& subject);

/// `imageShare` with the game's share picture, which is written to the data folder the first time.
void shareGamePicture(const std::string& shareText);

} // namespace zentiq::NativeShareOlder
