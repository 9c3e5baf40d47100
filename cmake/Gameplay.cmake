# The gameplay behaviours. The subsystems call each other where the game needs it (the match manager
# drives combatants, combatants read the storm and the manager), so they form one library;
# the folders keep them apart for people.
add_library(gameplay STATIC
  match/GameManager.cpp
  match/GameManagerRoster.cpp
  match/GameManagerHud.cpp
  match/GameManagerFeed.cpp
  match/GameManagerShots.cpp
  match/GameManagerArena.cpp
  match/EliminationSubscribers.cpp
  match/GameManagerRoles.cpp
  frontend/ScreenshotCapture.cpp
  frontend/Rate.cpp
  frontend/RateModel.cpp
  match/DesktopKeys.cpp
  match/BarText.cpp
  match/KillTab.cpp
  match/PlayerStat.cpp
  match/Victory.cpp
  match/Tutorial.cpp
  combatants/Player.cpp
  combatants/Vitals.cpp
  combatants/WeaponSlots.cpp
  combatants/Locomotion.cpp
  combatants/LootReach.cpp
  combatants/HumanControl.cpp
  combatants/OnScreen.cpp
  combatants/BotBrain.cpp
  combatants/BotPerception.cpp
  combatants/BotDecisions.cpp
  combatants/BotNavigation.cpp
  storm/StormCircle.cpp
  weapons/Weapon.cpp
  loot/Collectible.cpp
  loot/Coin.cpp
  loot/CoinPool.cpp
  presentation/CameraShake.cpp
  presentation/IKControl.cpp
  presentation/LandPod.cpp
  presentation/MCamera.cpp
  presentation/Model.cpp
  presentation/Models.cpp
  presentation/PhotoIK.cpp
  presentation/PlayersLoading.cpp
  presentation/Blink.cpp
  presentation/ColourDrift.cpp
  presentation/TextureMove.cpp
  presentation/AxisRotator.cpp
  presentation/StepSpin.cpp
  presentation/TheCloth.cpp
  presentation/PlaySoundScript.cpp
  presentation/FpsDisplay.cpp
  presentation/FPSCounter.cpp
  presentation/Spawner.cpp
  weapons/Bullet.cpp
  weapons/BulletPool.cpp
  weapons/Explosion.cpp
  weapons/Impact.cpp
  weapons/ImpactText.cpp
  weapons/ExplosiveBarrel.cpp
  services/GAds.cpp)
stormdrop_target(gameplay)
target_link_libraries(gameplay PUBLIC platform_core platform_physics platform_render platform_ui platform_audio
  platform_input platform_animation platform_navigation platform_ads platform_app services save)
