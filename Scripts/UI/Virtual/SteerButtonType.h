#pragma once
// What a steering button asks of its widget.
enum class SteerButtonType : int { Left = 0, Right = 1, Accelerate = 2, Brake = 3, SteeringWheel = 4 };
