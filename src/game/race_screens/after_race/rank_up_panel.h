#pragma once

#include "engine/render/mesh/mesh_renderer.h"
#include "game/prelude.h"

namespace game {

class LocalizedTextMesh;

/// Announces a new rank and what it brings. Its template is AfterRace/RankUpPanel.
class RankUpPanel : public Component {
  COMPONENT(RankUpPanel, Component)

 public:
  /// Creates a panel for rank `lvl`. Ends when the player has closed it.
  static Task<> Show(int lvl);

  Task<> SetRankAndPanel(int lvl);
  void Start() override;

 private:
  struct RankModel {
    MeshAsset rankMesh;
    Palette rankMaterial;
    RECORD(rankMesh, rankMaterial)
  };

  void OnContinue();
  void PlayEffect();
  void PlayGlowEffect();
  /// A tap on the medal plays the medal's entrance again; the panel, its texts and its button stay.
  void RestartAnimation();

  /// From rank 1 up.
  std::vector<RankModel> ranks;
  Ref<MeshRenderer> rank;
  /// Lies on the face of the model.
  Ref<Image> emblem;
  std::vector<Ref<LocalizedTextMesh>> unlockContent;
  /// The medal's, beside the panel's own.
  Ref<Animator> rankAnimator;
  Ref<ParticleSystem> rankLandingEffect, glowEffect;
  Ref<LocalizedTextMesh> rankNameTxt;
  bool isFinished = false;
};

}  // namespace game
