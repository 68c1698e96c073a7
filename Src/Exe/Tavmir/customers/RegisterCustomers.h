#pragma once
// Registers the windows of the customers area with the form registry.
void RegisterCustomers();
