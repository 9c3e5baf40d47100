# The gameplay behaviours. The subsystems call each other as the rules say (the match manager
# drives combatants, combatants read the storm and the manager), so they form one library;
# the folders keep them apart for people.
add_library(gameplay STATIC
  presentation/CameraShake.cpp)
stormdrop_target(gameplay)
target_link_libraries(gameplay PUBLIC platform_core services)
