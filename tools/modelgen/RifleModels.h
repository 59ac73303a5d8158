#pragma once

#include <string>
#include <vector>

#include "tools/modelgen/Model.h"

namespace modelgen {

// The ten rifles, in the frame of the arsenal's rifle templates: the receiver's centre at the
// origin, the barrel along +x, the bolt on the right (-z), the scope's seat on top of the receiver
// at y 0.06. The first-person view and the showcase share them. Each part is a node named as the
// template names it (Receiver, Stock, Grip, Forend, Barrel, Bolt, Magazine, "Muzzle Brake",
// "Bipod Left", "Bipod Right"), with a Bipod group over the legs, a Muzzle point at the bore's end
// and a "Scope Mount" point where the scope's origin goes.
class RifleModels {
public:
    static std::vector<Model> All();

private:
    enum class StockStyle { Sporter, Military, Thumbhole, Skeleton, Angular };
    enum class ForendStyle { Slim, FullWood, Slotted, Tube };
    enum class BoltStyle { Knob, Straight, TurnedDown, ChargingHandle };
    enum class MuzzleStyle { Crown, FlashHider, Brake, DoublePort };
    struct Spec {
        std::string file;
        std::string name;
        float metal[3];
        float furniture[3];
        bool wooden;
        float stockX, stockLength, stockHeight;  // the template's Stock: centre x, length, height
        float forendX, forendLength;
        float barrelEnd, barrelRadius;  // the barrel runs from x 0.25 to its end
        bool magazine;                  // a detachable box under the receiver
        float brakeX, brakeRadius;      // a muzzle brake centred there; 0: a device on the barrel's end
        float bipodX;                   // 0: none
        StockStyle stock;
        ForendStyle forend;
        BoltStyle bolt;
        MuzzleStyle muzzle;
    };
    static const std::vector<Spec>& Specs();
    static Model Make(const Spec& spec);
    static void AddReceiver(Model& model, const Spec& spec, int steel, int dark);
    static void AddStock(Model& model, const Spec& spec, int furniture, int rubber);
    static void AddForend(Model& model, const Spec& spec, int furniture, int steel, int dark);
    static void AddBarrel(Model& model, const Spec& spec, int steel, int dark);
    static void AddBolt(Model& model, const Spec& spec, int steel);
    static void AddMagazine(Model& model, const Spec& spec, int steel);
    static void AddBipod(Model& model, const Spec& spec, int steel);
    static std::vector<Vec2> StockOutline(const Spec& spec);
};

}  // namespace modelgen
