#pragma once

#include <string>

// What differs from one build of the game to another, reached as engine::Service<BuildSettings>(). The program fills it
// in before the first scene, from the variables in cmake/build_settings.cmake and from its options.
struct BuildSettings {
  bool HasLoginMarker() const { return companyName.find(loginMarker) != std::string::npos; }

  // Each HOST:PORT. One that the build leaves empty gets the address of the game's own loopback service.
  std::string gameServer;
  std::string logServer;
  std::string downloadServer;
  // Whether the download server is the game's own, which serves the shipped folder: what fails there is the install.
  bool isDownloadServerBuiltIn = false;

  // The application. The age check runs only when the company's name contains the login platform's marker.
  std::string version;
  std::string companyName;
  std::string loginMarker;
  std::string loginClientId;

  // The advertising SDK: its ids, and the Java class that takes the settings and starts it.
  std::string adAppId;
  std::string adUnitId;
  std::string adApplicationClass;

  // The gift code that is granted without asking the server.
  std::string localGiftCode;

  // DES keys and initialisation vectors of 8 characters each: for TCP messages, and for DESHelper's texts.
  std::string messageKey;
  std::string messageIv;
  std::string textKey;
  std::string textIv;
};
