# The gameplay behaviours. The subsystems call each other as the rules say (the match manager
# drives combatants, combatants read the storm and the manager), so they form one library;
# the folders keep them apart for people.
add_library(gameplay STATIC
  match/GameManager.cpp
  match/GameManagerRoster.cpp
  combatants/PlayerControl.cpp
  storm/StormCircle.cpp
  presentation/CameraShake.cpp
  presentation/LandPod.cpp
  presentation/MCamera.cpp
  presentation/PlayersLoading.cpp)
stormdrop_target(gameplay)
target_link_libraries(gameplay PUBLIC platform_core platform_physics platform_render platform_ui platform_audio
  platform_input services)
