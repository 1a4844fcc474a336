#include "main/scenes.h"

#include "app/common.h"
#include "game_screen/game_scene.h"

namespace zentiq {
namespace {

template <class T>
std::unique_ptr<Scene> make() {
    return std::make_unique<T>();
}

} // namespace

void addScenes(Stage& stage) {
    stage.addScene("Home", make<Scene>);
    stage.addScene("Game", make<GameScene>);
}

} // namespace zentiq
