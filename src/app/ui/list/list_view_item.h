#pragma once

#include "app/ui/kit/look.h"
#include "app/ui/list/player_picture.h"
#include "engine/widgets/builders.h"

namespace zentiq {

/// What one row of a list shows. A picture's address holds over its sprite.
struct ListViewItemDesc {
    std::string rowIndex;
    std::string leftImage1Url; ///< A path on the social network's graph.
    std::string leftImage2Url; ///< A whole address.
    std::string leftText1;
    std::string leftText2;
    std::string rightText1; ///< Markup.
    std::string notiText;   ///< Markup.
    Sprite rightImage1Sprite;
    Sprite leftImage1Sprite;
    Sprite leftImage2Sprite;
    std::string rightBtnText = "Button";
    Color rightBtnColor = palette::green;
    Sprite rightBtnSprite;
    Sprite backgroundSprite;
    Sprite leftBannerSprite;
    Color leftBannerColor = Color::bytes(151, 92, 182);
    std::string leftBannerText;
    bool leftImageMaskStatus = false;
    bool notiImageStatus = false;
    std::string hiddenField1; ///< The key that the list's click events report.
    std::string hiddenField2;
};

/// One row, as wide as its list. Its template adds the children and names those of the parts that it has.
class ListviewItem : public Node {
public:
    ListviewItem() { editLayout().width = Sizing::Fill; }

    /// `placeholder` stands in for a left picture that is missing or still on its way.
    void bind(const ListViewItemDesc& item, Sprite placeholder);
    const ListViewItemDesc& desc() const { return desc_; }

    Image* backgroundImage = nullptr;
    Image* leftBannerImage = nullptr;
    Label* leftBannerText = nullptr;
    PlayerPicture* leftImage = nullptr;
    PlayerPicture* leftImage2 = nullptr;
    Image* rightImage = nullptr;
    Node* leftImageMask = nullptr;
    Label* indexText = nullptr;
    Label* leftText1 = nullptr;
    Label* leftText2 = nullptr;
    Label* rightText1 = nullptr;
    /// The list gives these two their handlers, "onLeftBtnClick" and "onRightBtnClick".
    Button* leftImageButton = nullptr;
    Button* rightButton = nullptr;
    Label* rightBtnText = nullptr;
    Image* rightBtnImage = nullptr;
    Node* notiImage = nullptr;
    Label* notiText = nullptr;

private:
    void bindPictures(Sprite placeholder);
    void bindRightButton();
    void bindBadges();

    ListViewItemDesc desc_;
};

} // namespace zentiq
