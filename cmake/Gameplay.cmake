# The gameplay behaviours. The subsystems call each other where the game needs it (the match
# drives combatants, combatants read the storm and the match), so they form one library;
# the folders keep them apart for people.
add_library(gameplay STATIC
  match/MatchFlow.cpp
  match/EliminationSubscribers.cpp
  match/CombatantReports.cpp
  match/TimeScale.cpp
  match/Roster.cpp
  match/Rewards.cpp
  match/MatchHud.cpp
  match/MatchHudWeaponBar.cpp
  match/MatchHudFeed.cpp
  match/LootInPlay.cpp
  match/LootScatter.cpp
  match/MatchControls.cpp
  match/MatchScreenshots.cpp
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
  combatants/PlayerControl.cpp
  combatants/PlayerDamage.cpp
  combatants/PlayerDecisions.cpp
  combatants/PlayerLoot.cpp
  combatants/PlayerNavigation.cpp
  combatants/PlayerPerception.cpp
  combatants/PlayerWeapons.cpp
  combatants/PlayerRoles.cpp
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
