/*
 * Makes the template of the toast bar: a root strip fixed to the top of the screen, and in it a
 * dark bar with an icon and a text. The InGameNotif component sits on the root and is given the
 * bar, icon, text and colours it works with. Layout components size the bar from its text, and
 * ShrinkToFit on the root handles a bar that outgrows the strip.
 */
#include "content/ui/ToastBar.h"

#include "Scripts/Gameplay/InGameNotif.h"
#include "content/ui/HudRegions.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ShrinkToFit.h"
#include "engine/ui/UiFactory.h"

namespace content {

using namespace engine::ui;

engine::Template ToastBarTemplate() {
    return {"ToastBar", [](engine::Transform* parent) {
                // The toasts' strip along the top edge, between the scene buttons and the
                // counters, two lines high; a toast longer than that is drawn smaller, whole.
                RectTransform* root = CreateNode("ToastBar", parent);
                // Anchored to both top corners, the strip follows its parent's width. The offsets
                // then cut the room for the scene buttons off the left and for the counters off
                // the right, and leave a height of TopStrip less Edge.
                root->SetAnchors({0, 1}, {1, 1});
                root->SetPivot({0.5f, 1});
                root->SetOffsetMin({hud::Edge + hud::SceneButtonsSize.x + hud::Gap, -hud::TopStrip});
                root->SetOffsetMax({-(hud::Edge + hud::CountersWidth + hud::Gap), -hud::Edge});
                auto* toast = root->gameObject()->AddComponent<InGameNotif>();

                Image* bar = CreateImage("Bar", root, {200, 56}, engine::Color(0.1f, 0.1f, 0.1f, 0.8f));
                bar->raycastTarget = false;
                RectTransform* barRect = bar->rectTransform();
                // Hung from the strip's top centre, the bar widens to both sides and grows
                // downwards only.
                barRect->SetAnchors({0.5f, 1}, {0.5f, 1});
                barRect->SetPivot({0.5f, 1});
                barRect->SetAnchoredPosition({0, 0});
                auto* fit = root->gameObject()->AddComponent<ShrinkToFit>();
                fit->content = barRect;
                fit->margin = 0;
                auto* row = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
                row->padding = {16, 16, 8, 8};
                row->spacing = 12;
                row->childAlignment = TextAnchor::MiddleCenter;
                // Lets the row set its children's sizes from their preferred ones; the icon's
                // LayoutElement below depends on it.
                row->childControlWidth = true;
                row->childControlHeight = true;
                // As wide as its text up to the strip's width, then the text wraps and the bar
                // grows a line.
                auto* fitter = bar->gameObject()->AddComponent<ContentSizeFitter>();
                fitter->horizontalFit = FitMode::PreferredSize;
                fitter->verticalFit = FitMode::PreferredSize;
                // The bar is 84 wider than its text (16 + 40 + 12 + 16), so a text of 200 gives
                // 284; this flag stops that growth at the strip's width.
                fitter->widthWithinParent = true;

                Image* icon = CreateImage("Icon", bar, {40, 40});
                icon->raycastTarget = false;
                icon->preserveAspect = true;
                auto* iconSize = icon->gameObject()->AddComponent<LayoutElement>();
                // The minimum equals the preferred size so that a long text cannot squeeze the
                // icon. With the padding of 8 above and below, it also keeps the bar at least 56
                // high.
                iconSize->minWidth = iconSize->preferredWidth = 40;
                iconSize->minHeight = iconSize->preferredHeight = 40;

                Text* text = CreateText("Text", bar, "", 20);
                text->raycastTarget = false;
                text->horizontalOverflow = HorizontalWrapMode::Wrap;
                text->alignment = TextAnchor::MiddleLeft;

                toast->NotificationBar = bar->gameObject();
                toast->NotificationIcon = icon;
                toast->NotificationText = text;
                toast->NormalNotificationColor = engine::Color::white();
                toast->WarningNotificationColor = engine::Color(1, 0.8f, 0.2f, 1);
                toast->ErrorNotificationColor = engine::Color(1, 0.4f, 0.4f, 1);
                // Only the bar is hidden. The root stays active, and with it the InGameNotif that
                // has to show the bar later.
                bar->gameObject()->SetActive(false);
                return root->gameObject();
            }};
}

// The root is listed as a GameNotif, although the template adds an InGameNotif there.
IndexMap ToastBarIndexMap() {
    IndexMap map{"ToastBar", {}};
    map.Add<Velkor::UI::GameNotif>("", "ToastBar")
        .Add<ContentSizeFitter>("0", "Bar")
        .Add<Image>("0/0", "Icon")
        .Add<Text>("0/1", "Text");
    return map;
}

} // namespace content
